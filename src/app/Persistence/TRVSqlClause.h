#pragma once

#include <QString>
#include <QVariantMap>

// The text that follows the table name in a find or delete ("where key == :key",
// "group by country_id", "order by datetime desc") together with the values of
// its named parameters. Values are always bound, so a name such as Xi'an or a
// scanned text never changes the statement.
//
// A clause without values converts from a string literal; a clause built at
// run time names its values explicitly.
struct TRVSqlClause
{
    TRVSqlClause() = default;
    template <qsizetype N>
    TRVSqlClause(const char (&literal)[N]) // NOLINT: implicit for fixed clauses
        : text(QString::fromUtf8(literal, N - 1))
    {
    }
    explicit TRVSqlClause(QString clauseText, QVariantMap clauseValues = {})
        : text(std::move(clauseText)), values(std::move(clauseValues))
    {
    }

    QString text;
    QVariantMap values;
};
