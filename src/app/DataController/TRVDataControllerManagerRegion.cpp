// The region pickers, answered from the local region database inside the call.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Address/DataModel/UI/TRVRegionInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVRegionOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"

namespace {

// What the picker asked; a missing record reads as no place in language 0.
const TRVRegionInputUIData& asked(const TRVRegionInputUIData* data)
{
    // The static record outlives the call, so the returned reference is valid for a null argument
    // too.
    static const TRVRegionInputUIData nothing;
    return data ? *data : nothing;
}

// Turns a query result into the record sent out. An empty result counts as a failure, with status
// "0" and no results set; otherwise the status is "1" and there is one item for each place, in
// query order.
TRVRegionOutputUIData regionAnswer(const QList<TRVRegionPersistentData>& places, const char* what)
{
    TRVRegionOutputUIData answer;
    if (places.isEmpty()) {
        answer.setStatus(QStringLiteral("0"));
        // With "Provinces" as what, the text reads 获取Provinces失败.
        answer.setMessage(QStringLiteral("获取%1失败").arg(QLatin1String(what)));
        return answer;
    }
    QList<TRVRegionOutputItemUIData> items;
    items.reserve(places.size());
    for (const TRVRegionPersistentData& place : places) {
        TRVRegionOutputItemUIData item;
// TRV_REGION_ITEM_FIELDS applies this macro to its entries, and each use copies one value from
// place to item. It relies on those two variable names and ignores the field argument. An entry
// added to that list is copied here without further change.
#define TRV_COPY_PLACE(field, setter, column) item.setter(place.column());
        TRV_REGION_ITEM_FIELDS(TRV_COPY_PLACE)
#undef TRV_COPY_PLACE
        items.append(item);
    }
    answer.setStatus(QStringLiteral("1"));
    answer.setMessage(QStringLiteral("获取%1成功").arg(QLatin1String(what)));
    answer.setResults(items);
    return answer;
}

TRVPersistentManager& regionStore()
{
    return TRVPersistentManager::getInstance();
}

} // namespace

// The answer is broadcast before this method returns, so a caller must be ready to receive it
// before calling. The record is a local, so a listener that needs it later must copy it.
void TRVDataControllerManager::getAllCountrysWithData(const TRVRegionInputUIData* data)
{
    const TRVRegionInputUIData& in = asked(data);
    const TRVRegionOutputUIData answer = regionAnswer(regionStore().allCountrysWithLanguageType(in.regionLanguageType()),
                                                      "Countrys");
    send(&TRVDataControllerInterface::TRVDataController_GetAllCountrysDidFinished, &answer);
}

void TRVDataControllerManager::getProvincesWithData(const TRVRegionInputUIData* data)
{
    const TRVRegionInputUIData& in = asked(data);
    const TRVRegionOutputUIData answer =
        regionAnswer(regionStore().provincesByCountryID(in.countryID(), in.regionLanguageType()), "Provinces");
    send(&TRVDataControllerInterface::TRVDataController_GetProvincesDidFinished, &answer);
}

void TRVDataControllerManager::getCitysWithData(const TRVRegionInputUIData* data)
{
    const TRVRegionInputUIData& in = asked(data);
    const TRVRegionOutputUIData answer = regionAnswer(
        regionStore().citysByProvinceID(in.provinceID(), in.regionLanguageType(), in.countryID()), "Citys");
    send(&TRVDataControllerInterface::TRVDataController_GetCitysDidFinished, &answer);
}

void TRVDataControllerManager::getCountiesWithData(const TRVRegionInputUIData* data)
{
    const TRVRegionInputUIData& in = asked(data);
    // The query is named for a city ID but is given the city's name, so a picker must fill in
    // cityName to get counties.
    const TRVRegionOutputUIData answer = regionAnswer(
        regionStore().countiesByCityID(in.cityName(), in.regionLanguageType(), in.countryID()), "Counties");
    send(&TRVDataControllerInterface::TRVDataController_GetCountiesDidFinished, &answer);
}

// Takes no input: the country is fixed to "CN" and no language is passed.
void TRVDataControllerManager::getAllCitiesID()
{
    const TRVRegionOutputUIData answer = regionAnswer(regionStore().citiesIDByCountryID(QStringLiteral("CN")), "Cities");
    send(&TRVDataControllerInterface::TRVDataController_GetCitiesIDDidFinished, &answer);
}

// Has a query and a broadcast of its own but the same word in its message as getProvincesWithData,
// so the text does not tell the two apart.
void TRVDataControllerManager::getHMTProvincesWithData(const TRVRegionInputUIData* data)
{
    const TRVRegionInputUIData& in = asked(data);
    const TRVRegionOutputUIData answer =
        regionAnswer(regionStore().HMT_provincesByCountryID(in.countryID(), in.regionLanguageType()), "Provinces");
    send(&TRVDataControllerInterface::TRVDataController_GetHMTProvincesDidFinished, &answer);
}

// Unlike the pickers above, this returns its result directly, with no broadcast and no status
// record.
QVariantMap TRVDataControllerManager::getCodesWithProvinceName(const QString& provinceName, const QString& cityName,
                                                               const QString& countyName) const
{
    return regionStore().getCodesWithProvinceName(provinceName, cityName, countyName);
}
