#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillNumberClause.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <vector>

bool TRVWaybillQueryHistoryPersistentData::update()
{
    return TRVWaybillNumberClause::upsert(
        *this, [](TRVWaybillQueryHistoryPersistentData& row, const TRVWaybillQueryHistoryPersistentData& record) {
            row.setDatetime(record.datetime());
        });
}

bool TRVWaybillQueryHistoryPersistentData::recordAnswer(const QString& waybillID, const QDateTime& when)
{
    TRVWaybillQueryHistoryPersistentData row;
    row.setWaybillID(waybillID);
    row.setDatetime(when.toString(dateTimeFormat()));
    return row.update();
}

bool TRVWaybillQueryHistoryPersistentData::deleteWaybillQueryHistoryWithIDs(const QStringList& waybillIDs)
{
    const std::optional<TRVSqlClause> clause = TRVWaybillNumberClause::anyOf(waybillIDs);
    return !clause || deleteObjectBySQL(*clause);
}

namespace {

// A row's time as a text that orders as the times do, or "" when it cannot
// be read. A time written by recordAnswer ("yyyy-MM-dd HH:mm:ss": its figures
// from the largest unit down, each of a fixed width) orders as its text and is
// checked figure by figure; parsing it as a date for each row took most of an
// opening of a long history. Any other text is read as a date, as before.
QString sortableTime(const QString& text)
{
    static const QString pattern = QStringLiteral("dddd-dd-dd dd:dd:dd");
    bool shaped = text.size() == pattern.size();
    for (qsizetype i = 0; shaped && i < text.size(); ++i)
        shaped = pattern[i] == u'd' ? (text[i] >= u'0' && text[i] <= u'9') : text[i] == pattern[i];
    if (shaped) {
        const auto number = [&text](qsizetype at, qsizetype length) { return QStringView(text).mid(at, length).toInt(); };
        if (QDate(number(0, 4), number(5, 2), number(8, 2)).isValid() &&
            QTime(number(11, 2), number(14, 2), number(17, 2)).isValid())
            return text;
        return QString();
    }
    const QDateTime time =
        QDateTime::fromString(text, TRVWaybillQueryHistoryPersistentData::dateTimeFormat());
    if (!time.isValid())
        return QString();
    return time.toString(TRVWaybillQueryHistoryPersistentData::dateTimeFormat());
}

} // namespace

QList<TRVWaybillQueryHistoryPersistentData> TRVWaybillQueryHistoryPersistentData::newestFirst()
{
    struct Dated
    {
        QString time; // "" for one that cannot be read
        TRVWaybillQueryHistoryPersistentData row;
    };
    std::vector<Dated> dated;
    QList<TRVWaybillQueryHistoryPersistentData> stored = findBySQL();
    dated.reserve(size_t(stored.size()));
    for (TRVWaybillQueryHistoryPersistentData& row : stored)
        dated.push_back({sortableTime(row.datetime()), std::move(row)});
    std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
        if (a.time.isEmpty() != b.time.isEmpty())
            return b.time.isEmpty();
        return a.time > b.time;
    });
    QList<TRVWaybillQueryHistoryPersistentData> rows;
    rows.reserve(qsizetype(dated.size()));
    for (Dated& d : dated)
        rows.append(std::move(d.row));
    return rows;
}
