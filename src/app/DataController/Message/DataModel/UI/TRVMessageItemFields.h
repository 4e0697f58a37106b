#pragma once

// The fields of one message, listed once for the reply reader, the result
// item and the cache row: X(field, setter, reply key, read from "paramChr").
// The courier and business fields come from the item's nested "paramChr"
// object, the others from the item itself.
#define TRV_MESSAGE_REPLY_FIELDS(X) \
    X(messageID, setMessageID, "id", false) \
    X(userID, setUserID, "memNo", false) \
    X(waybillID, setWaybillID, "bizNo", false) \
    X(createTime, setCreateTime, "createTm", false) \
    X(updateTime, setUpdateTime, "modifyTm", false) \
    X(employeeID, setEmployeeID, "employeeCode", true) \
    X(employeeName, setEmployeeName, "employeeName", true) \
    X(messageType, setMessageType, "type", false) \
    X(regionCode, setRegionCode, "regionCode", true) \
    X(employeeMobile, setEmployeeMobile, "emptel", true) \
    X(bno, setBno, "bno", true) \
    X(content, setContent, "content", false) \
    X(title, setTitle, "title", false) \
    X(sendStatus, setSendStatus, "sendStatus", false) \
    X(isRead, setIsRead, "isRead", false) \
    X(isDelete, setIsDelete, "isDelete", false) \
    X(mediaType, setMediaType, "mediaType", true)

// With the server type of the list the item came in ("0" to "3"), which is
// not in the reply item: the eighteen fields the item and the cache row keep.
#define TRV_MESSAGE_ITEM_FIELDS(X) \
    X(notificationType, setNotificationType, "", false) \
    TRV_MESSAGE_REPLY_FIELDS(X)
