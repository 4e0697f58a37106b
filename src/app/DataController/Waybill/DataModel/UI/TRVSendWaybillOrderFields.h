#pragma once

// The texts of an entry of the sent orders' lists, listed once as
// X(field, setter, entry key). The waybill's state comes under "status".
#define TRV_SEND_WAYBILL_ORDER_FIELDS(X)                     \
    X(waybillID, setWaybillID, "waybillNo")                  \
    X(sourceCityName, setSourceCityName, "sourceCityName")   \
    X(destCityName, setDestCityName, "destCityName")         \
    X(waybillStatus, setWaybillStatus, "status")             \
    X(routeMsg, setRouteMsg, "routeMsg")                     \
    X(scanDateTime, setScanDateTime, "scanDateTime")         \
    X(orderID, setOrderID, "orderNo")                        \
    X(orderType, setOrderType, "orderType")                  \
    X(orderTime, setOrderTime, "orderTm")                    \
    X(isRemind, setIsRemind, "isRemind")                     \
    X(bookTag, setBookTag, "bookTag")                        \
    X(cannelOrderTime, setCannelOrderTime, "cannelOrderTm")  \
    X(imageCount, setImageCount, "imageCount")               \
    X(uploadStatus, setUploadStatus, "uploadStatus")         \
    X(mediaType, setMediaType, "mediaType")
