#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace platform {
struct PhotoAsset;
}

// A sender's goods description kept on the device until it is uploaded: one
// row per order id ("" for an order that has no id yet). Its pictures are
// JPEG files in the cache folder "goods_cache", named "<order id>_<n>.jpg"
// ("temp_<n>.jpg" without an order id); `images` joins their paths and
// `assets` the photo-library URLs they came from, position for position,
// with "##". mediaType: "0" text, "1" pictures, "2" both.
class TRVGoodsDetailDraftPersistentData : public TRVPersistentRecord<TRVGoodsDetailDraftPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString orderID READ orderID WRITE setOrderID)
    Q_PROPERTY(QString mediaType READ mediaType WRITE setMediaType)
    Q_PROPERTY(QString content READ content WRITE setContent)
    Q_PROPERTY(QString images READ images WRITE setImages)
    Q_PROPERTY(QString assets READ assets WRITE setAssets)
    Q_PROPERTY(int count READ count WRITE setCount)

public:
    using Completion = std::function<void(TRVGoodsDetailDraftPersistentData& draft)>;
    using AssetsCallback = std::function<void(const std::optional<QList<platform::PhotoAsset>>& assets)>;

    const QString& orderID() const { return m_orderID; }
    void setOrderID(const QString& value) { m_orderID = value; }
    const QString& mediaType() const { return m_mediaType; }
    void setMediaType(const QString& value) { m_mediaType = value; }
    const QString& content() const { return m_content; }
    void setContent(const QString& value) { m_content = value; }
    const QString& images() const { return m_images; }
    // Also rebuilds the picture path and URL lists.
    void setImages(const QString& value);
    const QString& assets() const { return m_assets; }
    void setAssets(const QString& value) { m_assets = value; }
    int count() const { return m_count; }
    void setCount(int value) { m_count = value; }

    // The photos the last picture writing had to leave out (not stored).
    const QList<QUrl>& failedAssets() const { return m_failedAssets; }

    // A new draft with this one's fields but not its photo-library references.
    TRVGoodsDetailDraftPersistentData copy() const;

    // The picture files' paths and file URLs, from `images`.
    QStringList getImagesArray() const { return m_imagePaths; }
    QList<QUrl> getImagesURLArray() const { return m_imageURLs; }

    // Stores the draft as the one row of its order. An existing row takes the
    // text and pictures and a media type computed from them; a draft with
    // neither leaves it as it was and answers false.
    bool update();

    // The photo-library assets of the stored references, in their order,
    // leaving out those the library no longer has; none without references.
    // Answers on the calling thread before returning.
    void getAssetsArray(const AssetsCallback& callback) const;

    // Writes each asset as a small JPEG file (on worker threads), then, on the
    // main thread, sets `images` and `assets` from the files written (in the
    // assets' order), stores the draft and hands it to `complete`. A photo
    // that cannot be read, encoded or written is left out of both lists and
    // reported in failedAssets() of the draft handed over. The draft handed over is a copy
    // taken at the call: the caller keeps it in place of its own. Without
    // assets it stores the draft as it is and answers at once.
    void updateImagesWithAssets(const QList<platform::PhotoAsset>& assets, const Completion& complete) const;

    // The draft of the order ("" for the draft without order id); none when there is none.
    static std::optional<TRVGoodsDetailDraftPersistentData> getDraftWithOrderID(const std::optional<QString>& orderID);
    // Removes the order's draft and its picture files; an empty or absent id
    // acts on the draft without order id.
    static bool deleteCacheWithOrderID(const std::optional<QString>& orderID);
    static bool deleteCacheWithoutOrderID();
    // Removes the order's own picture files, "<order id>_<n>.jpg" by exact
    // name ("temp_<n>.jpg" for an empty id); false when the folder cannot be listed.
    static bool deleteCacheFileWithOrderID(const QString& orderID);
    // The picture folder (made when missing); the caches folder when it cannot be made.
    static QString cacheDirectory();

private:
    QString m_orderID;
    QString m_mediaType;
    QString m_content;
    QString m_images;
    QString m_assets;
    int m_count = 0;
    QStringList m_imagePaths;
    QList<QUrl> m_imageURLs;
    QList<QUrl> m_failedAssets;
};
