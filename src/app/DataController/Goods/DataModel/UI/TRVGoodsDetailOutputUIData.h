#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Order/TRVOrderField.h"

#include <QList>
#include <QUrl>

// The answer to one upload step: which step of which job it answers.
class TRVGoodsDetailUploadOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(QString, userID, setUserID)
    TRV_ORDER_FIELD(QString, orderID, setOrderID)
    TRV_ORDER_FIELD(QString, mediaType, setMediaType)
    TRV_ORDER_FIELD(QString, curMediaType, setCurMediaType)
    TRV_ORDER_FIELD(QString, mediaIndex, setMediaIndex)
    TRV_ORDER_FIELD(QString, mediaCount, setMediaCount)
    TRV_ORDER_FIELD(QString, mediaMd5, setMediaMd5)
};

// One picture (or video) of a goods description.
class TRVGoodsDetailImageOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, imageName, setImageName)
    TRV_ORDER_FIELD(TRVOrderText, imageUrl, setImageUrl)
    TRV_ORDER_FIELD(TRVOrderText, thumbnailUrl, setThumbnailUrl)
    TRV_ORDER_FIELD(TRVOrderText, thumbnailName, setThumbnailName)
    TRV_ORDER_FIELD(TRVOrderText, videoName, setVideoName)
    TRV_ORDER_FIELD(TRVOrderText, videoUrl, setVideoUrl)
    TRV_ORDER_FIELD(TRVOrderText, mediaType, setMediaType)
    TRV_ORDER_FIELD(TRVOrderText, mediaIndex, setMediaIndex)
};

// The goods description of an order or a waybill. Within an answer that
// succeeded, its status is the description's upload status ("1" ready to
// show); a failed answer keeps the envelope's.
class TRVGoodsDetailOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, goodsID, setGoodsID)
    TRV_ORDER_FIELD(TRVOrderText, orderID, setOrderID)
    TRV_ORDER_FIELD(TRVOrderText, waybillID, setWaybillID)
    TRV_ORDER_FIELD(TRVOrderText, content, setContent)
    TRV_ORDER_FIELD(TRVOrderText, senderName, setSenderName)
    TRV_ORDER_FIELD(QList<TRVGoodsDetailImageOutputUIData>, fileList, setFileList)

public:
    // The pictures' addresses that form a URL; none when no picture has one.
    std::optional<QList<QUrl>> imagesURLArray() const;
};
