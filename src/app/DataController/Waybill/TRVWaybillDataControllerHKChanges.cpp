#include "DataController/Waybill/TRVWaybillDataController.h"

#include "DataController/WaybillHK/TRVBookDeliverTimeListOutputNetData_HK.h"
#include "DataController/WaybillHK/TRVBookDeliverTimeListOutputUIData_HK.h"

TRVBookDeliverTimeListOutputUIData_HK
TRVWaybillDataController::HK_bookDeliverTimeListDataWithDictionary(const QVariantMap& dictionary,
                                                                   const platform::Error& error) const
{
    const TRVBookDeliverTimeListOutputNetData_HK reply(dictionary);
    TRVBookDeliverTimeListOutputUIData_HK list;
    fillCommonFields(list, reply, error);
    QList<TRVBookDeliverTimeItemOutputUIData_HK> days;
    for (const TRVBookDeliverTimeItemOutputNetData_HK& entry :
         reply.bookTimeList().value_or(QList<TRVBookDeliverTimeItemOutputNetData_HK>())) {
        TRVBookDeliverTimeItemOutputUIData_HK day;
        day.setDate(entry.date());
        day.setTimeList(entry.timeList());
        days.append(day);
    }
    list.setBookTimeList(days);
    failMisshapenSuccess(list, reply);
    return list;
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
