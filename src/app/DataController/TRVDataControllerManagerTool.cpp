// The tools: freight quotes, exchange rates, delivery ranges and the links of
// each tool type. None needs a member; nothing is kept here (the screens keep
// their query histories themselves).
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Tools/DataModel/UI/TRVToolInputUIData.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "DataController/Tools/TRVToolDataController.h"
#include "Service/TRVGoodsItem.h"
#include "Service/TRVServiceManager.h"

namespace {

// A code never set goes as none, which the service manager sends as "".
std::optional<QString> code(const QString& text)
{
    // Tests for null, not for empty: QString() becomes none, while a text set to "" stays a
    // present, empty value.
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

// A region that was not chosen is replaced by a default-constructed input, so both cases run
// through the same four lines and the result is a region object either way, never a missing one.
TRVRegion regionOf(const std::optional<TRVFreightRegionInputUIData>& input)
{
    const TRVFreightRegionInputUIData chosen = input.value_or(TRVFreightRegionInputUIData());
    TRVRegion region;
    region.setCountryCode(code(chosen.countryCode()));
    region.setProvinceCode(code(chosen.provinceCode()));
    region.setCityCode(code(chosen.cityCode()));
    region.setDistrictCode(code(chosen.districtCode()));
    return region;
}

} // namespace

// Gathers the form into one goods item, with the send region as source, and hands it over whole.
// No field is checked here, so an incomplete form still reaches the service manager.
TRVAnswerTicket TRVDataControllerManager::searchFreightWithData(const TRVFreightInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    TRVGoodsItem item;
    // The form's texts pass through code() one by one, so that a field left unset stays
    // distinguishable from one set to an empty text inside the item.
    item.setUnit(code(data->unit()));
    item.setWeight(code(data->weight()));
    item.setGoodsType(code(data->goodsType()));
    item.setSrcRegion(regionOf(data->sendRegion()));
    item.setDestRegion(regionOf(data->destRegion()));
    service().queryFreight(item);
    return issuing.ticket();
}

// The amount, both currencies and the date go on as the input holds them, without the conversion
// by code() that the freight fields get. The source currency comes before the target; swapping
// them would ask for the inverse rate.
TRVAnswerTicket TRVDataControllerManager::searchExchangeRateWithData(const TRVExchangeRateInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getExchangeRateWithAmount(data->money(), data->sourceCurrency(), data->destCurrency(),
                                            data->datetime());
    return issuing.ticket();
}

// The province and city are sent by name here, not by code as in the freight query, so values from
// that form cannot be reused directly.
TRVAnswerTicket TRVDataControllerManager::searchScopeWithData(const TRVScopeInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().getDeliveryRangeWithCountryCode(data->countryCode(), data->provinceName(), data->cityName(),
                                                  data->postalCode());
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getToolListWithType(int type)
{
    const TRVAnswerTicket::Issuing issuing;
    // Types 0 to 5 are sent. For -1 or 6 the service is not called, though the caller still gets a
    // ticket; a new tool type needs this limit raised.
    if (type >= 0 && type <= 5)
        service().getToolListWithType(type);
    return issuing.ticket();
}

// Quotes, like the three answers below, are converted by a controller made for the one reply and
// broadcast on failure as well as on success.
void TRVDataControllerManager::TRVHttpService_OnQueryFreight(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_SearchFreightDidFinished,
                    TRVToolDataController().freightDataWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetExchangeRate(const platform::Error& error,
                                                                const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_SearchExchangeRateDidFinished,
                    TRVToolDataController().exchangeRateWithDataWithDictionary(result, error));
}

// What the facade calls a scope is the service's delivery range; the event keeps the facade's
// word, matching searchScopeWithData.
void TRVDataControllerManager::TRVHttpService_OnGetDeliveryRange(const platform::Error& error,
                                                                 const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_SearchScopeDidFinished,
                    TRVToolDataController().scopWithDataWithDictionary(result, error));
}

// The event is the same for all tool types, so a listener that asked for several needs the record
// or its ticket to tell the answers apart.
void TRVDataControllerManager::TRVHttpService_OnGetToolList(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&TRVDataControllerInterface::TRVDataController_ToolListDidFinished,
                    TRVToolDataController().toolListWithDataWithDictionary(result, error));
}
