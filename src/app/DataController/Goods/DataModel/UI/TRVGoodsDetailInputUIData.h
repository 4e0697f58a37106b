#pragma once

#include "DataController/Common/TRVInputUIData.h"
#include "DataController/Order/TRVOrderField.h"

#include <QVariantList>

// The goods description of an order (asked first) or of a waybill;
// mediaType is passed on as it stands.
class TRVGoodsDetailInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, orderID, setOrderID)
    TRV_ORDER_FIELD(TRVOrderText, waybillID, setWaybillID)
    TRV_ORDER_FIELD(TRVOrderText, mediaType, setMediaType)
};

// One upload step sent directly: mediaType 0 text, 1 pictures, 2 both;
// curMediaType 0 the text step, 1 a picture step; the picture's bytes as numbers.
class TRVGoodsDetailUploadInputUIData : public TRVInputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, orderID, setOrderID)
    TRV_ORDER_FIELD(qint32, mediaType, setMediaType)
    TRV_ORDER_FIELD(qint32, curMediaType, setCurMediaType)
    TRV_ORDER_FIELD(TRVOrderText, content, setContent)
    TRV_ORDER_FIELD(QVariantList, mediaBytes, setMediaBytes)
    TRV_ORDER_FIELD(TRVOrderText, mediaIndex, setMediaIndex)
    TRV_ORDER_FIELD(TRVOrderText, mediaCount, setMediaCount)
    TRV_ORDER_FIELD(TRVOrderText, mediaMd5, setMediaMd5)
};
