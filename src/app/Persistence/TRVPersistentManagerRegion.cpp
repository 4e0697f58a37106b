// The local region database and the three-in-one table, as the settings store
// offers them to the screens, and the address books' first-page cache.
#include "Persistence/TRVPersistentManager.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "DataController/Address/DataModel/Persistence/TRVThreeInOnePersistentData.h"

#include "Persistence/TRVPersistentHelper.h"

#include "Folders.h"

#include <QHash>
#include <QMutex>

#include <type_traits>

namespace {

// Runs `find` on the table of the language type and hands back plain places.
template <class Find> QList<TRVRegionPersistentData> inLanguage(int languageType, Find find)
{
    // Copies each row down to the base type, so the screens get one list type for every language
    // and whatever a language class adds is left behind.
    const auto places = [](const auto& rows) {
        QList<TRVRegionPersistentData> result;
        result.reserve(rows.size());
        for (const auto& row : rows)
            result.append(static_cast<const TRVRegionPersistentData&>(row));
        return result;
    };
    // Only 0 and 1 name a table of their own; any other number, a negative one included, reads the
    // English table.
    switch (languageType) {
    case 0:
        // The type_identity object carries the record class as an empty value, so one generic
        // lambda can serve the three tables without making a record.
        return places(find(std::type_identity<TRVRegionPersistentData_zh_Hans>()));
    case 1:
        return places(find(std::type_identity<TRVRegionPersistentData_zh_Hant>()));
    default:
        return places(find(std::type_identity<TRVRegionPersistentData_en>()));
    }
}

// Turns the tag a finder lambda receives back into the record class whose static finders it calls.
template <class Language> using TableOf = typename Language::type;

// The provinces of a country in a language as last read: every region picker
// opens on them. They are kept while no statement has changed the region file
// of this home folder; an empty list, which a failed read gives too, is not.
struct ProvincesMemo
{
    // Guards the fields below. It is not held while the database is read.
    QMutex lock;
    QString home;
    // Only compared with the database now in use, never followed, to tell whether the lists came
    // from the same one.
    const TRVDatabase* database = nullptr;
    quint64 changes = 0;
    QHash<QString, QList<TRVRegionPersistentData>> lists;
};

ProvincesMemo& provincesMemo()
{
    // Made on the first call, which C++ keeps to one thread, and shared by all callers until the
    // process ends.
    static ProvincesMemo memo;
    return memo;
}

} // namespace

QList<TRVRegionPersistentData> TRVPersistentManager::allCountrysWithLanguageType(int languageType) const
{
    return inLanguage(languageType, [](auto language) { return TableOf<decltype(language)>::allCountrys(); });
}

QList<TRVRegionPersistentData> TRVPersistentManager::provincesByCountryID(const QString& countryID,
                                                                          int languageType) const
{
    const QString home = platform::Folders::home();
    // The count is read before the file, so that a change made meanwhile is not kept as old.
    const TRVDatabase& database = TRVPersistentHelper::databaseFor({}, TRVRegionPersistentData::databaseName());
    const quint64 changes = database.changeCount();
    // The line break keeps the two parts apart: without it, country "1" with language 12 and
    // country "11" with language 2 would both give "112".
    const QString key = countryID + QLatin1Char('\n') + QString::number(languageType);
    ProvincesMemo& memo = provincesMemo();
    {
        // The lock ends with this block, so a slow read holds up no other caller. Two threads that
        // both miss may read the same list twice; the later insert replaces the earlier.
        QMutexLocker locked(&memo.lock);
        if (memo.home == home && memo.database == &database && memo.changes == changes) {
            if (const auto kept = memo.lists.constFind(key); kept != memo.lists.cend())
                return *kept;
        }
    }
    // Captures by reference are enough here, because inLanguage runs the lambda before it returns.
    const QList<TRVRegionPersistentData> provinces = inLanguage(languageType, [&](auto language) {
        return TableOf<decltype(language)>::provincesByCountryID(countryID);
    });
    // Leaves the memo as it was, so the next call asks the database again.
    if (provinces.isEmpty())
        return provinces;
    QMutexLocker locked(&memo.lock);
    // Compared again because another thread may have refilled the memo while the lock was free.
    // One stamp covers all lists: if the count was 7 before the read and a write makes it 8
    // meanwhile, the list is kept under 7, and the next call, seeing 8, misses and reads anew.
    if (memo.home != home || memo.database != &database || memo.changes != changes) {
        memo.home = home;
        memo.database = &database;
        memo.changes = changes;
        // Lists of the former stamp must go before the insert, or they would pass as current under
        // the new one.
        memo.lists.clear();
    }
    memo.lists.insert(key, provinces);
    return provinces;
}

QList<TRVRegionPersistentData> TRVPersistentManager::citysByProvinceID(const QString& provinceID, int languageType,
                                                                       const QString& countryID) const
{
    // The finder takes the province first and the country second, without the language between
    // them. Both are strings, so the compiler would not notice a swap.
    return inLanguage(languageType, [&](auto language) {
        return TableOf<decltype(language)>::citysByProvinceID(provinceID, countryID);
    });
}

QList<TRVRegionPersistentData> TRVPersistentManager::countiesByCityID(const QString& cityName, int languageType,
                                                                      const QString& countryID) const
{
    return inLanguage(languageType, [&](auto language) {
        return TableOf<decltype(language)>::countiesByCityID(cityName, countryID);
    });
}

QList<TRVRegionPersistentData> TRVPersistentManager::HMT_provincesByCountryID(const QString& countryID,
                                                                              int languageType) const
{
    return inLanguage(languageType, [&](auto language) {
        return TableOf<decltype(language)>::HMT_provincesByCountryID(countryID);
    });
}

QList<TRVRegionPersistentData> TRVPersistentManager::citiesIDByCountryID(const QString& countryID) const
{
    // Takes no language from the caller: the IDs are read from the simplified Chinese table.
    return inLanguage(0, [&](auto language) { return TableOf<decltype(language)>::citiesIDByCountryID(countryID); });
}

// Looks the three names up in the simplified Chinese table only and answers the IDs of the first
// match. The map is empty when no place is found.
QVariantMap TRVPersistentManager::getCodesWithProvinceName(const QString& provinceName, const QString& cityName,
                                                           const QString& countyName) const
{
    QVariantMap codes;
    const std::optional<TRVRegionPersistentData_zh_Hans> place =
        TRVRegionPersistentData_zh_Hans::findFirstByProvinceName(provinceName, cityName, countyName);
    if (!place)
        return codes;
    // An empty ID gets no key at all: a place with a province and a city ID but no county ID gives
    // a map of two entries, so callers should test for the key.
    const auto put = [&codes](const char* key, const QString& id) {
        if (!id.isEmpty())
            codes.insert(QLatin1String(key), id);
    };
    put("province_id", place->province_id());
    put("city_id", place->city_id());
    put("county_id", place->county_id());
    return codes;
}

QList<TRVThreeInOnePersistentData> TRVPersistentManager::getAllThreeInOneCityInfo() const
{
    // No clause is given, so the whole table is asked for.
    return TRVThreeInOnePersistentData::findBySQL();
}

QList<TRVThreeInOnePersistentData> TRVPersistentManager::getRecordByCountyIdAndCodeTypeD(const QString& countyID) const
{
    return TRVThreeInOnePersistentData::recordsByCountyIdWithCodeTypeD(countyID);
}

// The method's name does not tell the code type: this county lookup uses type A, the city lookup
// below type C, and the key word lookup type D.
std::optional<TRVThreeInOnePersistentData>
TRVPersistentManager::getRecordByCountyIdAndCodeType(const QString& countyID) const
{
    return TRVThreeInOnePersistentData::recordByCountyIdWithCodeTypeA(countyID);
}

std::optional<TRVThreeInOnePersistentData> TRVPersistentManager::getRecordByCityIdAndCodeType(const QString& cityID) const
{
    return TRVThreeInOnePersistentData::recordByCityIdWithCodeTypeC(cityID);
}

std::optional<TRVThreeInOnePersistentData>
TRVPersistentManager::getRecordByKeyWordAndCodeType(const QString& keyWord) const
{
    return TRVThreeInOnePersistentData::recordByKeyWordWithCodeTypeD(keyWord);
}

void TRVPersistentManager::clearAddressBookCaches() const
{
    TRVAddressBookCachePersistentData::deleteAllObject();
}
