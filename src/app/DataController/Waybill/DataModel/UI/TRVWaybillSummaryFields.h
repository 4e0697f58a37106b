#pragma once

// The texts of a waybill list entry, listed once as X(field, setter, entry
// key): what the received and the sent lists share, then what only the
// received list reads.
#define TRV_WAYBILL_SUMMARY_FIELDS(X)                        \
    X(waybillID, setWaybillID, "waybillNo")                  \
    X(sourceCityName, setSourceCityName, "sourceCityName")   \
    X(destCityName, setDestCityName, "destCityName")         \
    X(waybillStatus, setWaybillStatus, "waybillStatus")      \
    X(routeMsg, setRouteMsg, "routeMsg")                     \
    X(scanDateTime, setScanDateTime, "scanDateTime")         \
    X(remainingTime, setRemainingTime, "remainingTime")

// The forwarding of a received shipment.
#define TRV_WAYBILL_FORWARD_FIELDS(X)                        \
    X(forwardFlag, setForwardFlag, "changeFlag")             \
    X(storeID, setStoreID, "store_id")                       \
    X(storeName, setStoreName, "store_name")

// The pictures of a received shipment; not kept in the list cache.
#define TRV_WAYBILL_MEDIA_FIELDS(X)                          \
    X(imageCount, setImageCount, "imageCount")               \
    X(uploadStatus, setUploadStatus, "uploadStatus")         \
    X(mediaType, setMediaType, "mediaType")

#define TRV_WAYBILL_TEXT_ACCESSORS(field, setter, key)                         \
    const std::optional<QString>& field() const { return m_##field; }          \
    void setter(std::optional<QString> value) { m_##field = std::move(value); }
#define TRV_WAYBILL_TEXT_MEMBER(field, setter, key) std::optional<QString> m_##field;
#define TRV_WAYBILL_TEXT_ENTRY_READER(field, setter, key) \
    std::optional<QString> field() const { return textWithDataDicKey(QStringLiteral(key)); }
#define TRV_WAYBILL_TEXT_RESULT_READER(field, setter, key) \
    std::optional<QString> field() const { return textWithResultDicKey(QStringLiteral(key)); }
