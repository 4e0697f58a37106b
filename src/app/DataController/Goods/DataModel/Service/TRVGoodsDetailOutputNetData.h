/*
 * Typed readers over the reply to a goods description query. The outer reader looks its texts up
 * in the reply's result each time a getter is called, while the image entries are built once at
 * construction and kept. Each entry then reads its own texts by key in the same way. The getters
 * return optionals, so a caller can tell an absent text from one that is present but empty.
 */
#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QList>

// One entry of a goods description's "imageList".
class TRVGoodsDetailImageOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> imageName() const { return textWithDataDicKey(QStringLiteral("imageName")); }
    std::optional<QString> imageUrl() const { return textWithDataDicKey(QStringLiteral("imageUrl")); }
    // Thumbnail texts arrive under the resizeImage keys, so the wire name differs from the
    // getter's.
    std::optional<QString> thumbnailUrl() const { return textWithDataDicKey(QStringLiteral("resizeImageUrl")); }
    std::optional<QString> thumbnailName() const { return textWithDataDicKey(QStringLiteral("resizeImageName")); }
    std::optional<QString> videoName() const { return textWithDataDicKey(QStringLiteral("videoName")); }
    std::optional<QString> videoUrl() const { return textWithDataDicKey(QStringLiteral("videoUrl")); }
    std::optional<QString> mediaType() const { return textWithDataDicKey(QStringLiteral("mediaType")); }
    std::optional<QString> mediaIndex() const { return textWithDataDicKey(QStringLiteral("mediaIndex")); }
};

// The reply of "shipment.queryResourcebyOrderNo" and "shipment.queryResourcebyWaybillNo".
class TRVGoodsDetailOutputNetData : public TRVOutputNetData
{
public:
    // The base must be set up first, because the list is read through it. When it yields no items,
    // value_or supplies an empty list, so callers can loop over fileList() without a check.
    explicit TRVGoodsDetailOutputNetData(const QVariantMap& dictionary)
        : TRVOutputNetData(dictionary),
          m_fileList(resultItemsWithKey<TRVGoodsDetailImageOutputNetData>(QStringLiteral("imageList"))
                         .value_or(QList<TRVGoodsDetailImageOutputNetData>()))
    {
    }

    // The goods ID travels under the key mediaId.
    std::optional<QString> goodsID() const { return textWithResultDicKey(QStringLiteral("mediaId")); }
    std::optional<QString> orderID() const { return textWithResultDicKey(QStringLiteral("orderNo")); }
    std::optional<QString> waybillID() const { return textWithResultDicKey(QStringLiteral("waybillNo")); }
    std::optional<QString> content() const { return textWithResultDicKey(QStringLiteral("content")); }
    // The description's upload status, in place of the envelope's.
    std::optional<QString> uploadStatus() const { return textWithResultDicKey(QStringLiteral("uplodaStatus")); }
    std::optional<QString> senderName() const { return textWithResultDicKey(QStringLiteral("sendUser")); }
    const QList<TRVGoodsDetailImageOutputNetData>& fileList() const { return m_fileList; }

private:
    // fileList() returns a reference to this member, so that reference must not outlive the
    // reader.
    QList<TRVGoodsDetailImageOutputNetData> m_fileList;
};
