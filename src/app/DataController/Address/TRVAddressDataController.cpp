/*
 * Turns server replies about addresses into the records screens use and keeps the local data in
 * step. The reply handlers fill a record through a reader; region changes, three-in-one rows and a
 * book's first page are also written to local tables. The two handlers that store a version read
 * their list before the common fields, since reading it can mark the reply misshapen.
 */
#include "DataController/Address/TRVAddressDataController.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "DataController/Address/DataModel/Persistence/TRVThreeInOnePersistentData.h"
#include "DataController/Address/DataModel/Service/TRVAddressBookListOutputNetData.h"
#include "DataController/Address/DataModel/Service/TRVAddressBookThreeInOneCityListOutputNetData.h"
#include "DataController/Address/DataModel/Service/TRVAddressListOutputNetData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookAddOutputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookListOutputUIData.h"
#include "DataController/Common/DataModel/Persistence/TRVServerUpdateTimePersistentData.h"
#include "Persistence/TRVPersistentManager.h"

#include <algorithm>
#include <functional>

namespace {

// The place a change names, in the table of its language. True when it is
// written or deleted, and for a change without a country, which the tables
// refuse by design; false only when the database failed.
template <class Table> bool applyChange(const TRVAddressItemOutputNetData& change)
{
    // A change's missing texts become empty in the row, so the check below catches a country that
    // is left out as well as an empty one.
    Table place;
    place.setCountry_id(change.countryCode().value_or(QString()));
    place.setCountry_name(change.countryName().value_or(QString()));
    place.setProvince_id(change.provinceid().value_or(QString()));
    place.setProvince_name(change.provincename().value_or(QString()));
    place.setCity_id(change.cityid().value_or(QString()));
    place.setCity_name(change.cityname().value_or(QString()));
    place.setCounty_id(change.countyid().value_or(QString()));
    place.setCounty_name(change.countyname().value_or(QString()));
    if (place.country_id().isEmpty())
        return true;
    // Commands "1" and "3" both write the place; a change with "2" or with no command at all
    // deletes it by its ids.
    const QString command = change.cmdType().value_or(QString());
    if (command == QLatin1String("1") || command == QLatin1String("3"))
        return place.update();
    return place.deleteAddressRecordByIds();
}

bool applyChange(const TRVAddressItemOutputNetData& change)
{
    const QString language = change.langCode().value_or(QString());
    if (language == QLatin1String("sc"))
        return applyChange<TRVRegionPersistentData_zh_Hans>(change);
    if (language == QLatin1String("tc"))
        return applyChange<TRVRegionPersistentData_zh_Hant>(change);
    return applyChange<TRVRegionPersistentData_en>(change);
}

// An answer is applied whole or not at all, and its version is stored only
// once every row is in: were the version stored first, or a failed row kept
// out, the next request would never ask for the missing rows again. Answers
// whether the rows are in.
template <class Table> bool writeAll(const std::function<bool()>& write)
{
    return Table::inTransaction(write);
}

} // namespace

// Applies a region update: the changes go into the language tables in one transaction, and the
// version moves on only when that succeeded. The record lists the changes that came in either
// case, so the list alone does not tell that they were stored.
TRVAddressListOutputUIData TRVAddressDataController::manageIncrementAddressesDataWithDictionary(
    const QVariantMap& dictionary, const platform::Error& error) const
{
    const TRVAddressListOutputNetData reply(dictionary);
    // Read before the common fields, so that a list of changes that cannot be
    // read whole fails the answer there.
    const QList<TRVAddressItemOutputNetData> items = reply.addressArr();
    TRVAddressListOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setUpdateTime(reply.updateTime());
    QList<TRVAddressItemOutputUIData> changes;
    for (const TRVAddressItemOutputNetData& item : items) {
        TRVAddressItemOutputUIData change;
// Copies the optional as it is, so the record still tells a missing text from an empty one, unlike
// the table row.
#define TRV_COPY_CHANGE(field, setter, key) change.setter(item.field());
        TRV_ADDRESS_CHANGE_FIELDS(TRV_COPY_CHANGE)
#undef TRV_COPY_CHANGE
        changes.append(change);
    }
    // A misshapen answer is not applied: it cannot be applied whole.
    const bool written = !reply.isMisshapen() && writeAll<TRVRegionPersistentData_zh_Hans>([&items] {
        // The changes are applied in the reply's order, which matters when two name the same
        // place: a write followed by a delete leaves it gone. all_of stops at the first failure.
        // The changes may go to any of the three language tables, though the transaction is opened
        // through one.
        return std::all_of(items.cbegin(), items.cend(),
                           [](const TRVAddressItemOutputNetData& item) { return applyChange(item); });
    });
    // The version is set through the persistent manager, after the transaction and not in it, so
    // it has to wait for the result.
    if (written)
        TRVPersistentManager::getInstance().setM_AddressUpdateTime(reply.updateTime().value_or(QString()));
    record.setAddressArr(changes);
    failMisshapenSuccess(record, reply);
    return record;
}

TRVAddressBookThreeInOneCityListOutputUIData TRVAddressDataController::threeInOneCitiesDataWithDictionary(
    const QVariantMap& dictionary, const platform::Error& error) const
{
    const TRVAddressBookThreeInOneCityListOutputNetData reply(dictionary);
    const QList<TRVAddressBookThreeInOneCityItemOutputNetData> items = reply.cities();
    TRVAddressBookThreeInOneCityListOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setUpdateTime(reply.updateTime());
    QList<TRVAddressBookThreeInOneCityItemOutputUIData> cities;
    QList<TRVThreeInOnePersistentData> rows;
    for (const TRVAddressBookThreeInOneCityItemOutputNetData& item : items) {
        TRVAddressBookThreeInOneCityItemOutputUIData city;
        TRVThreeInOnePersistentData row;
// One list entry feeds both: eOrder calls city.setEOrder and row.setE_Order with the same text,
// the row getting an empty one when it is missing.
#define TRV_COPY_THREE_IN_ONE(field, setter, key, column) \
    city.setter(item.field());                             \
    row.column(item.field().value_or(QString()));
        TRV_THREE_IN_ONE_FIELDS(TRV_COPY_THREE_IN_ONE)
#undef TRV_COPY_THREE_IN_ONE
        cities.append(city);
        rows.append(row);
    }
    // A row without a city id is refused by design and does not fail the answer.
    // The version lives in the rows' file: it goes in with them, in one transaction.
    if (!reply.isMisshapen() && TRVThreeInOnePersistentData::rowsAvailable()) {
        // The && keeps the order: the version is stored after the rows and only if none failed. Of
        // three rows, the second without a city id, two are written and the version still goes in;
        // if the third fails to write, the version is not stored.
        writeAll<TRVThreeInOnePersistentData>([&rows, &reply] {
            return std::all_of(rows.begin(), rows.end(),
                               [](TRVThreeInOnePersistentData& row) { return row.city_id().isEmpty() || row.update(); }) &&
                   TRVServerUpdateTimePersistentData::store(TRVServerUpdateTimePersistentData::threeInOneCities,
                                                            reply.updateTime().value_or(QString()));
        });
    }
    record.setCities(cities);
    failMisshapenSuccess(record, reply);
    return record;
}

// Only translates the reply: no entry is cached here, as the reader offers just the id.
TRVAddressBookAddOutputUIData TRVAddressDataController::addAddressBookDataWithDictionary(const QVariantMap& dictionary,
                                                                                        const platform::Error& error) const
{
    const TRVAddressBookAddOutputNetData reply(dictionary);
    TRVAddressBookAddOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setAddressBookID(reply.addressBookID());
    return record;
}

// Both replies carry the id under the same key, so one reading serves both.
TRVAddressBookAddOutputUIData TRVAddressDataController::updateAddressBookDataWithDictionary(
    const QVariantMap& dictionary, const platform::Error& error) const
{
    return addAddressBookDataWithDictionary(dictionary, error);
}

TRVOutputUIData TRVAddressDataController::defaultAddressBookDataWithDictionary(const QVariantMap& dictionary,
                                                                               const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

// The filter is changed in place: ids the reply names leave it, so later pages built with it no
// longer skip them, and their cached rows go too. Without "ids" both stay as they are.
TRVOutputUIData TRVAddressDataController::deleteAddressBookDataWithDictionary(const QVariantMap& dictionary,
                                                                              const platform::Error& error,
                                                                              QStringList& filter) const
{
    const TRVOutputUIData record = commonOutput(dictionary, error);
    const auto ids = dictionary.constFind(QStringLiteral("ids"));
    if (ids != dictionary.cend()) {
        const QStringList sent = ids->toStringList();
        for (const QString& id : sent)
            filter.removeAll(id);
        TRVAddressBookCachePersistentData::deleteCacheAddressBookWithIDs(sent);
    }
    return record;
}

TRVAddressBookListOutputUIData TRVAddressDataController::senderAddressBookListDataWithDictionary(
    const QVariantMap& dictionary, const platform::Error& error, const QStringList& filter) const
{
    return addressBookListDataWithDictionary(dictionary, error, 0, filter);
}

TRVAddressBookListOutputUIData TRVAddressDataController::reciverAddressBookListDataWithDictionary(
    const QVariantMap& dictionary, const platform::Error& error, const QStringList& filter) const
{
    return addressBookListDataWithDictionary(dictionary, error, 1, filter);
}

// Shared by both books; type is 0 for sender and 1 for receiver and is set on every entry, as the
// reply's own book type is not used.
TRVAddressBookListOutputUIData TRVAddressDataController::addressBookListDataWithDictionary(
    const QVariantMap& dictionary, const platform::Error& error, int type, const QStringList& filter) const
{
    const TRVAddressBookListOutputNetData reply(dictionary);
    TRVAddressBookListOutputUIData page;
    fillCommonFields(page, reply, error);
    page.setTotalPage(reply.totalPage());
    page.setTotalRecord(reply.totalRecord());
    page.setPageNumber(reply.pageNumber());
    page.setPageSize(reply.pageSize());
    QList<TRVAddressBookItemOutputUIData> entries;
    for (const TRVAddressBookItemOutputNetData& item : reply.results()) {
        // An entry without an id cannot be in the filter and is kept. The paging texts stay the
        // server's: with two of ten entries skipped, the page holds eight while a page size of
        // "10" remains.
        if (item.addressBookID() && filter.contains(*item.addressBookID()))
            continue;
        TRVAddressBookItemOutputUIData entry;
#define TRV_COPY_ENTRY(field, setter, key) entry.setter(item.field());
        TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_COPY_ENTRY)
#undef TRV_COPY_ENTRY
        entry.setAddressBookType(type);
        // A missing flag compares unequal to "1" and so reads as false.
        entry.setIsDeleted(item.isDeleted() == QLatin1String("1"));
        entry.setIsDefault(item.isDefault() == QLatin1String("1"));
        // Only the sender book presets orders: its live default is the member's default.
        if (type == 0 && entry.isDefault() && !entry.isDeleted())
            entry.setMark(3);
        entries.append(entry);
    }
    page.setResults(entries);
    // Comes before the cache decision, which is given the page as it then stands. At most five
    // entries are cached, counted after filtering: with the first two of ten skipped, the third to
    // the seventh are stored.
    failMisshapenSuccess(page, reply);
    if (replacesCachedFirstPage(page, reply.pageNumber()))
        page.cacheResultsWithRange(0, 5, type);
    return page;
}

std::optional<TRVAddressBookItemOutputUIData> TRVAddressDataController::getBestMatchAddressBookWithType(int type) const
{
    const std::optional<TRVAddressBookCachePersistentData> row =
        TRVAddressBookCachePersistentData::getBestMatchAddressBookWithType(type);
    if (!row)
        return std::nullopt;
    TRVAddressBookItemOutputUIData entry = TRVAddressBookItemOutputUIData::fromCache(*row, type);
    // fromCache() leaves the mark out, so it is set here; a text that is no number gives 0, no
    // mark. Saving the returned entry gives it that mark again.
    entry.setMark(row->mark().toInt());
    return entry;
}
