/*
 * Builds the where clauses that pick rows by waybill number, keeping the numbers apart from the
 * text as bound values.
 */
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillNumberClause.h"

TRVSqlClause TRVWaybillNumberClause::equalTo(const QString& waybillID)
{
    return TRVSqlClause(QStringLiteral("where waybillID == :waybillID"), {{QStringLiteral("waybillID"), waybillID}});
}

std::optional<TRVSqlClause> TRVWaybillNumberClause::anyOf(const QStringList& waybillIDs)
{
    QStringList tests;
    QVariantMap values;
    for (const QString& waybillID : waybillIDs) {
        if (waybillID.isEmpty())
            continue;
        // Counting the tests, not the input, leaves no gap for skipped numbers: "A", "", "B"
        // become :id0 and :id1.
        const QString name = QStringLiteral("id%1").arg(tests.size());
        tests << QStringLiteral("waybillID == :%1").arg(name);
        values.insert(name, waybillID);
    }
    if (tests.isEmpty())
        return std::nullopt;
    return TRVSqlClause(QStringLiteral("where ") + tests.join(QStringLiteral(" or ")), values);
}
