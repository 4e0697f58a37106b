#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillNumberClause.h"
#include "Persistence/TRVDataBaseHelper.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

// A row's time as it is written (recordAnswer's "yyyy-MM-dd HH:mm:ss": its
// figures from the largest unit down, each of a fixed width) orders as its
// text, which lets the history be read in its order through an index rather
// than read whole and sorted. SQLite tells such a time by writing it back the
// same (a day or an hour not of the calendar comes back as another; its year 0
// is not Qt's).
const QString kReadableTime =
    QStringLiteral("(case when datetime >= '0001' and datetime(julianday(datetime)) = datetime then datetime end)");

bool isReadable(const QString& text)
{
    static const QString pattern = QStringLiteral("dddd-dd-dd dd:dd:dd");
    bool shaped = text.size() == pattern.size();
    for (qsizetype i = 0; shaped && i < text.size(); ++i)
        shaped = pattern[i] == u'd' ? (text[i] >= u'0' && text[i] <= u'9') : text[i] == pattern[i];
    if (!shaped)
        return false;
    const auto number = [&text](qsizetype at, qsizetype length) { return QStringView(text).mid(at, length).toInt(); };
    return QDate(number(0, 4), number(5, 2), number(8, 2)).isValid() &&
           QTime(number(11, 2), number(14, 2), number(17, 2)).isValid();
}

// What is stored for a time: a text Qt reads as a time in another writing is
// stored in the one the order reads; any other text as it stands.
QString storedTime(const QString& text)
{
    if (isReadable(text))
        return text;
    const QDateTime time = QDateTime::fromString(text, TRVWaybillQueryHistoryPersistentData::dateTimeFormat());
    return time.isValid() ? time.toString(TRVWaybillQueryHistoryPersistentData::dateTimeFormat()) : text;
}

TRVSqlClause newestFirstClause()
{
    return TRVSqlClause(QStringLiteral(" order by %1 desc, id").arg(kReadableTime));
}

// The index the order walks. The numbers' writer makes it (once for each layout
// of the file: a table made again is indexed again), so that the history's
// first opening finds it and writes nothing: building it there, over every
// number with its syncs, was the screen's first opening's longest wait. A
// listing makes it only in a file whose rows were written without it.
void indexNewestFirst(bool listing)
{
    const QMetaObject& record = TRVWaybillQueryHistoryPersistentData::staticMetaObject;
    const auto mapping =
        TRVPersistentHelper::setUp(record, {}, TRVWaybillQueryHistoryPersistentData::databaseName(), listing);
    // A history never written has no table, and its listing makes none.
    if (!mapping || !mapping->database || !mapping->made)
        return;
    TRVDatabase& file = *mapping->database;
    const QString key = mapping->table + QStringLiteral(" newest first");
    if (file.isLayoutChecked(key))
        return;
    const QString index = mapping->table + QStringLiteral("_newest");
    if (TRVDataBaseHelper::indexExists(file, index)) {
        file.markLayoutChecked(key);
        return;
    }
    // The index's expression is the order's, word for word: SQLite uses it only then.
    if (file.update(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3 desc)")
                        .arg(TRVDataBaseHelper::quoted(index), TRVDataBaseHelper::quoted(mapping->table),
                             kReadableTime)))
        file.markLayoutChecked(key);
}

} // namespace

bool TRVWaybillQueryHistoryPersistentData::update()
{
    setDatetime(storedTime(datetime()));
    indexNewestFirst(false);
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

QList<TRVWaybillQueryHistoryPersistentData> TRVWaybillQueryHistoryPersistentData::newestFirst()
{
    indexNewestFirst(true);
    return findBySQL(newestFirstClause());
}

std::shared_ptr<TRVWaybillQueryHistoryPersistentData::Rows> TRVWaybillQueryHistoryPersistentData::newestFirstRows()
{
    indexNewestFirst(true);
    std::optional<TRVPagedIDs> ids = pagedIDsBySQL(newestFirstClause());
    auto rows = Rows::of<TRVWaybillQueryHistoryPersistentData>(
        ids ? std::move(*ids) : TRVPagedIDs{}, [](const TRVWaybillQueryHistoryPersistentData& row) { return row; });
    rows->setDevicesRows();
    // A number has one row: one read again under a new row id is not listed twice.
    rows->setKeyOf([](const TRVWaybillQueryHistoryPersistentData& row) { return row.waybillID(); });
    return rows;
}
