#pragma once

// The fields the privilege records copy as text without conversion, listed
// once for the reply readers and the result records: X(field, setter, reply key).

// One partner privilege (the detail of one and each element of the list).
#define TRV_ORDER_PRIVILEGE_FIELDS(X) \
    X(activeDesc, setActiveDesc, "activeDesc") \
    X(activeImageUrl, setActiveImageUrl, "activeImgUrl") \
    X(activeDetailUrl, setActiveDetailUrl, "activeInfoUrl") \
    X(activeResource, setActiveResource, "activeResource") \
    X(expiryDate, setExpiryDate, "activeTimeDesc") \
    X(title, setTitle, "companyName") \
    X(couponsID, setCouponsID, "couponsNo") \
    X(couponsType, setCouponsType, "couponsType") \
    X(couponsValue, setCouponsValue, "couponsValue") \
    X(couponsURL, setCouponsURL, "couponsValueUrl")

// One entry of the point history.
#define TRV_POINT_DETAIL_ITEM_FIELDS(X) \
    X(waybillID, setWaybillID, "keyWord") \
    X(point, setPoint, "thisPoint") \
    X(sourceType, setSourceType, "sourceCode") \
    X(createTime, setCreateTime, "createTm") \
    X(desc, setDesc, "detailDesc") \
    X(currentPoint, setCurrentPoint, "curTotalPoint") \
    X(pointType, setPointType, "type")

// The paging of the point history, from "result".
#define TRV_POINT_DETAIL_PAGE_FIELDS(X) \
    X(pageNumber, setPageNumber, "currentPage") \
    X(pageSize, setPageSize, "pageSize") \
    X(totalPage, setTotalPage, "totalPage") \
    X(totalRecord, setTotalRecord, "totalNum") \
    X(currentTotalPoint, setCurrentTotalPoint, "curPoint")

// The check-in figures, from "result" of the status and of the check-in.
#define TRV_CHECK_IN_FIELDS(X) \
    X(availableScore, setAvailableScore, "curPoint") \
    X(todayCheckInScore, setTodayCheckInScore, "signInPoint") \
    X(tomorrowCheckInScore, setTomorrowCheckInScore, "tomorrowPoint") \
    X(maxCheckInScore, setMaxCheckInScore, "maxPoint")

// The coupon usage figures copied as text (the two totals are whole numbers).
#define TRV_COUPON_USAGE_TEXT_FIELDS(X) \
    X(usedAmount, setUsedAmount, "usedAmt") \
    X(usedCount, setUsedCount, "usedCount") \
    X(expiAmount, setExpiAmount, "expiAmt") \
    X(expiCount, setExpiCount, "expiCount") \
    X(effeAmount, setEffeAmount, "effeAmt") \
    X(effeCount, setEffeCount, "effeCount")

// A text field of a result record, from such a list.
#define TRV_PRIVILEGE_TEXT_FIELD(name, setter, key) TRV_RECORD_FIELD(TRVRecordText, name, setter)
