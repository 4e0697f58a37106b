/*
 * Reads and writes cached address rows, kept apart by book and by the country code in force at the
 * time of the call. Reads of a book build their condition in ofBook, while lookups and deletes by
 * ID ignore book and country. Marks 1 to 3 single out preferred entries: setBestMatchAddressBook
 * removes a mark's previous holder before storing the new one through update, and clearing a book
 * takes only unmarked rows.
 */
#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"

#include "Persistence/TRVMemberCaches.h"
#include "Persistence/TRVPersistentManager.h"

namespace {

// The text form turns each type other than 0 into "R", so callers that test here first keep a type
// such as 2 from reaching that book's rows.
bool isBook(int type)
{
    return type == 0 || type == 1;
}

QString currentCountry()
{
    return QString::number(TRVPersistentManager::getInstance().m_countryCode());
}

// The rows of a book in the current country, with further tests after "and".
TRVSqlClause ofBook(int type, const QString& more = {}, QVariantMap values = {})
{
    // Further tests are appended as they stand, so they must open with a blank; their values must
    // not be named book or country, which are overwritten here.
    values.insert(QStringLiteral("book"), TRVAddressBookCachePersistentData::bookText(type));
    values.insert(QStringLiteral("country"), currentCountry());
    return TRVSqlClause(QStringLiteral("where addressBookType == :book and countryCode == :country") + more,
                        values);
}

} // namespace

QString TRVAddressBookCachePersistentData::bookText(int type)
{
    return type == 0 ? QStringLiteral("S") : QStringLiteral("R");
}

QString TRVAddressBookCachePersistentData::markText(int mark)
{
    return mark >= 1 && mark <= 3 ? QString::number(mark) : QString(QLatin1String(""));
}

std::optional<TRVAddressBookCachePersistentData>
TRVAddressBookCachePersistentData::findFirstCacheAddressBookWithType(int type, int mark)
{
    // The earliest row of the mark, as a scan of the table finds it, also where the book's index serves.
    return findFirstBySQL(ofBook(type, QStringLiteral(" and mark == :mark order by id"),
                                 {{QStringLiteral("mark"), markText(mark)}}));
}

// The default (3), else the last order's entry (1), else the one marked 2: one
// statement over the book rather than one per mark, since the order form asks
// for it every time it opens and a cached book may be long.
std::optional<TRVAddressBookCachePersistentData> TRVAddressBookCachePersistentData::getBestMatchAddressBookWithType(int type)
{
    // With rows marked 2 and 1 but none marked 3, the ranks are 2 and 1, so the row marked 1 comes
    // first; equal marks fall back to the lowest id.
    return findFirstBySQL(ofBook(type,
                                 QStringLiteral(" and mark in (:first, :second, :third)"
                                                " order by case mark when :first then 0 when :second then 1 else 2 end, id"),
                                 {{QStringLiteral("first"), markText(3)},
                                  {QStringLiteral("second"), markText(1)},
                                  {QStringLiteral("third"), markText(2)}}));
}

bool TRVAddressBookCachePersistentData::setBestMatchAddressBook(TRVAddressBookCachePersistentData row, int type,
                                                                int mark)
{
    // Refused before the lookup, so a mark above 3 deletes nothing.
    if (mark > 3)
        return false;
    // The old holder goes by its address ID. When it is the same address as the new row, update
    // then finds nothing stored and inserts it anew.
    const std::optional<TRVAddressBookCachePersistentData> holder = findFirstCacheAddressBookWithType(type, mark);
    if (holder && !holder->addressBookID().isEmpty())
        deleteCacheAddressBookWithIDs({holder->addressBookID()});
    row.setMark(markText(mark));
    return row.update();
}

std::optional<QList<TRVAddressBookCachePersistentData>>
TRVAddressBookCachePersistentData::findCacheAddressBookWithType(int type)
{
    if (!isBook(type))
        return std::nullopt;
    return findBySQL(ofBook(type, QStringLiteral(" group by addressBookID")));
}

std::optional<TRVPagedIDs> TRVAddressBookCachePersistentData::findCacheRowIDsWithType(int type,
                                                                                       const QStringList& leftOut)
{
    if (!isBook(type))
        return std::nullopt;
    // In SQL a null ID tested with "not in" yields null, which a where clause rejects, so the test
    // below lets null IDs through explicitly.
    TRVSqlClause clause = ofBook(type);
    // An id's rows are one group: leaving its rows out leaves out the group.
    if (!leftOut.isEmpty())
        clause.text += QStringLiteral(" and (addressBookID is null or addressBookID not in (%1))")
                           .arg(clause.bindEach(QStringLiteral("leftOut"), leftOut));
    clause.text += QStringLiteral(" group by addressBookID");
    return pagedIDsBySQL(clause);
}

std::optional<TRVSqlClause> TRVAddressBookCachePersistentData::cacheClauseWithType(int type)
{
    if (!isBook(type))
        return std::nullopt;
    return ofBook(type, QStringLiteral(" and mark == ''"));
}

bool TRVAddressBookCachePersistentData::deleteCacheAddressBookWithType(int type)
{
    // An unknown type yields no clause and reports false without touching the table.
    const std::optional<TRVSqlClause> rows = cacheClauseWithType(type);
    return rows && deleteObjectBySQL(*rows);
}

bool TRVAddressBookCachePersistentData::deleteCacheAddressBookWithIDs(const QStringList& ids)
{
    QStringList tests;
    QVariantMap values;
    for (const QString& id : ids) {
        if (id.isEmpty())
            continue;
        // Numbered by the tests kept so far: IDs "7", "" and "9" become :id0 and :id1, joined by
        // "or".
        const QString name = QStringLiteral("id%1").arg(tests.size());
        tests << QStringLiteral("addressBookID == :%1").arg(name);
        values.insert(name, id);
    }
    // Without a test the clause would be a bare "where"; having nothing to delete counts as
    // success.
    if (tests.isEmpty())
        return true;
    return deleteObjectBySQL(TRVSqlClause(QStringLiteral("where ") + tests.join(QStringLiteral(" or ")), values));
}

std::optional<TRVAddressBookCachePersistentData> TRVAddressBookCachePersistentData::addressBookByID(const QString& id)
{
    return findFirstBySQL(TRVSqlClause(QStringLiteral("where addressBookID == :id"), {{QStringLiteral("id"), id}}));
}

bool TRVAddressBookCachePersistentData::update()
{
    if (m_addressBookID.isEmpty())
        return false;
    const QString region = QString::number(TRVPersistentManager::getInstance().m_regionType());
    std::optional<TRVAddressBookCachePersistentData> stored = findFirstBySQL(
        TRVSqlClause(QStringLiteral("where addressBookID = :id"), {{QStringLiteral("id"), m_addressBookID}}));
    if (!stored) {
        setRegionCode(region);
        return save();
    }
    // The assignment below also overwrites the stored row's key, so the key is taken first and put
    // back, which makes save address the existing row.
    const qint64 row = stored->pk();
    *stored = *this;
    stored->setPk(row);
    stored->setRegionCode(region);
    return stored->save();
}

bool TRVAddressBookCachePersistentData::rowsAvailable()
{
    return TRVMemberCaches::available();
}
