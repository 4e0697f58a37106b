#pragma once

#include <QString>
#include <QStringList>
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

    // Binds each value under a name of its own ("<prefix>0", "<prefix>1", ...)
    // and answers their placeholders joined by commas, for an "in (...)" test.
    template <class Values> QString bindEach(const QString& prefix, const Values& list)
    {
        QStringList names;
        for (const auto& value : list) {
            const QString name = prefix + QString::number(names.size());
            names.append(QLatin1Char(':') + name);
            values.insert(name, value);
        }
        return names.join(QLatin1Char(','));
    }

    QString text;
    QVariantMap values;
};
