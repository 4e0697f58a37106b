/*
 * Keeps the goods descriptions of the logged-in member in a local table and offers the latest
 * again. Storing writes one row per member and order; reading sorts the member's rows by time and
 * deletes the surplus. Trimming happens only on reading, so more rows may lie in the table in
 * between.
 */
#include "DataController/Goods/DataModel/Persistence/TRVGoodsContentHistoryPersistentData.h"

#include "Persistence/TRVPersistentManager.h"

#include "Scheduler.h"

#include <algorithm>

namespace {

// Used for writing and reading alike: rows stored in another format would sort last and be deleted
// first.
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr qsizetype kOffered = 3;

} // namespace

QString TRVGoodsContentHistoryPersistentData::formatStringFromDate()
{
    return platform::Scheduler::current().currentDateTime().toString(kFormat);
}

QDateTime TRVGoodsContentHistoryPersistentData::dateFromFormatString() const
{
    return QDateTime::fromString(m_datetime, kFormat);
}

std::optional<QList<TRVGoodsContentHistoryPersistentData>> TRVGoodsContentHistoryPersistentData::getAllContent()
{
    const std::optional<QString> member = TRVPersistentManager::getInstance().m_userID();
    if (!member)
        return std::nullopt;
    QList<TRVGoodsContentHistoryPersistentData> rows =
        findBySQL(TRVSqlClause(QStringLiteral("where userID == :userID"), {{QStringLiteral("userID"), *member}}));
    // Rows whose time cannot be read sort last.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const QDateTime left = a.dateFromFormatString();
        const QDateTime right = b.dateFromFormatString();
        // Readable times go before unreadable ones; rows of the same second keep the order the
        // query gave.
        if (left.isValid() != right.isValid())
            return left.isValid();
        return left > right;
    });
    // With five rows the two oldest go, first from the table, then from the list.
    while (rows.size() > kOffered) {
        rows.last().deleteObject();
        rows.removeLast();
    }
    return rows;
}

bool TRVGoodsContentHistoryPersistentData::update()
{
    const std::optional<QString> member = TRVPersistentManager::getInstance().m_userID();
    if (!member)
        return false;
    // Leaves a row already stored for the order as it is.
    if (m_content.isEmpty())
        return true;
    // In SQL, == never matches NULL, so a row stored with a NULL order id would not be found
    // again.
    if (m_orderID.isNull())
        m_orderID = QLatin1String("");
    // Each member keeps a row of their own per order: another member's text
    // for the same order never replaces it.
    std::optional<TRVGoodsContentHistoryPersistentData> row = findFirstBySQL(
        TRVSqlClause(QStringLiteral("where userID == :userID and orderID == :orderID"),
                     {{QStringLiteral("userID"), *member}, {QStringLiteral("orderID"), m_orderID}}));
    // Only the stored row changes; this object keeps its own time and member.
    if (row) {
        row->setDatetime(formatStringFromDate());
        row->setContent(m_content);
        return row->save();
    }
    m_userID = *member;
    m_datetime = formatStringFromDate();
    return save();
}
