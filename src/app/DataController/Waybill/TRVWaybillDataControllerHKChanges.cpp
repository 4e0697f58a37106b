/*
 * Turns the answers to a Hong Kong member's delivery-day, booking and forwarding requests into UI
 * records. The delivery days go through the shared bookTimeList template, which is told the page,
 * day and reply types to use. Booking and forwarding bring back no fields of their own here, so
 * both end in the common output alone.
 */
#include "DataController/Waybill/TRVWaybillDataController.h"

#include "DataController/WaybillHK/TRVBookDeliverTimeListOutputNetData_HK.h"
#include "DataController/WaybillHK/TRVBookDeliverTimeListOutputUIData_HK.h"

TRVBookDeliverTimeListOutputUIData_HK
TRVWaybillDataController::HK_bookDeliverTimeListDataWithDictionary(const QVariantMap& dictionary,
                                                                   const platform::Error& error) const
{
    return bookTimeList<TRVBookDeliverTimeListOutputUIData_HK, TRVBookDeliverTimeItemOutputUIData_HK,
                        TRVBookDeliverTimeListOutputNetData_HK>(dictionary, error);
}


TRVOutputUIData TRVWaybillDataController::HK_bookDeliverDataWithDictionary(const QVariantMap& dictionary,
                                                                           const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}

TRVOutputUIData TRVWaybillDataController::HK_forwardWaybillDataWithDictionary(const QVariantMap& dictionary,
                                                                              const platform::Error& error) const
{
    return commonOutput(dictionary, error);
}
