#pragma once

// The member detail's texts, listed once as X(field, setter, reply key): the
// record's getter and setter and the key of the reply's "result" that fills
// it, in the order the converter copies them.
#define TRV_WAYBILL_PRIVATE_DETAIL_FIELDS(X)             \
    X(waybillID, setWaybillID, "waybillNo")              \
    X(waybillStatus, setWaybillStatus, "waybillStatus")  \
    X(waybillMessage, setWaybillMessage, "waybillMessage") \
    X(exceptTime, setExceptTime, "exceptTime")           \
    X(reserveStatus, setReserveStatus, "reserveStatus")  \
    X(sourceCityName, setSourceCityName, "sourceCityName") \
    X(destCityName, setDestCityName, "destCityName")     \
    X(reserveSeekInfo, setReserveSeekInfo, "reserveSeekInfo") \
    X(productType, setProductType, "productType")        \
    X(stubTag, setStubTag, "stubTag")                    \
    X(wqsImageTag, setWqsImageTag, "wqsImageTag")
