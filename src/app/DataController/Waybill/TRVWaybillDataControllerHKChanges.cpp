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
        day.setDate(entry.date().value_or(QString()));
        day.setTimeList(entry.timeList());
        days.append(day);
    }
    list.setBookTimeList(days);
    failMisshapenSuccess(list, reply);
    return list;
}

TRVReservePickUpOutputUIData_HK
TRVWaybillDataController::HK_reservePickUpDataWithDictionary(const QVariantMap& dictionary,
                                                             const platform::Error& error) const
{
    const TRVReservePickUpOutputNetData_HK reply(dictionary);
    TRVReservePickUpOutputUIData_HK reservation;
    fillCommonFields(reservation, reply, error);
    reservation.setWaybillID(reply.waybillID());
    reservation.setShelfID(reply.shelfID());
    reservation.setStoreName(reply.storeName());
    reservation.setAddress(reply.address());
    reservation.setReserveDate(reply.reserveDate());
    reservation.setReserveTimeRange(reply.reserveTimeRange());
    failMisshapenSuccess(reservation, reply);
    return reservation;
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
