#include "DataController/Goods/DataModel/Persistence/TRVGoodsDetailDraftPersistentData.h"

#include "Common/TRVImageCompressor.h"

#include "Folders.h"
#include "Kits.h"
#include "Scheduler.h"
#include "photos/PhotoLibrary.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

namespace {

const QString kSeparator = QStringLiteral("##");
// A draft's pictures are small: this many bytes at most, this longest side.
constexpr quint32 kPictureLimit = 2048;
constexpr double kPictureSide = 400.0;

// A draft without order id is stored and found under "", never NULL.
QString orderText(const QString& orderID)
{
    return orderID.isNull() ? QString(QLatin1String("")) : orderID;
}

TRVSqlClause orderClause(const QString& orderID)
{
    return TRVSqlClause(QStringLiteral("where orderID == :orderID"),
                        {{QStringLiteral("orderID"), orderText(orderID)}});
}

// Pictures of a draft without order id are "temp_<n>.jpg".
QString pictureNamePrefix(const QString& orderID)
{
    return orderID.isEmpty() ? QStringLiteral("temp") : orderID;
}

// The picture as a small JPEG file; false (and no file) when it cannot be
// encoded or written.
bool writePicture(const QImage& image, const QString& path)
{
    const QByteArray data = TRVImageCompressor::compressDataWithImage(image, kPictureLimit, kPictureSide);
    if (data.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return false;
    return file.commit();
}

QString mediaTypeFor(bool hasText, bool hasPictures)
{
    if (hasText)
        return hasPictures ? QStringLiteral("2") : QStringLiteral("0");
    return hasPictures ? QStringLiteral("1") : QString();
}

} // namespace

void TRVGoodsDetailDraftPersistentData::setImages(const QString& value)
{
    m_images = value;
    m_imagePaths.clear();
    m_imageURLs.clear();
    if (value.isEmpty())
        return;
    for (const QString& path : value.split(kSeparator)) {
        const QUrl url = QUrl::fromLocalFile(path);
        if (path.isEmpty() || !url.isValid())
            continue;
        m_imagePaths << path;
        m_imageURLs << url;
    }
}

TRVGoodsDetailDraftPersistentData TRVGoodsDetailDraftPersistentData::copy() const
{
    TRVGoodsDetailDraftPersistentData draft;
    draft.setOrderID(m_orderID);
    draft.setMediaType(m_mediaType);
    draft.setContent(m_content);
    draft.setImages(m_images);
    draft.setCount(m_count);
    return draft;
}

bool TRVGoodsDetailDraftPersistentData::update()
{
    m_orderID = orderText(m_orderID);
    std::optional<TRVGoodsDetailDraftPersistentData> row = findFirstBySQL(orderClause(m_orderID));
    if (!row)
        return save();
    const QString mediaType = mediaTypeFor(!m_content.isEmpty(), !m_images.isEmpty());
    if (mediaType.isEmpty())
        return false;
    row->setOrderID(m_orderID);
    row->setMediaType(mediaType);
    row->setContent(m_content);
    row->setImages(m_images);
    row->setAssets(m_assets);
    if (!row->save())
        return false;
    // This object now stands for the stored row.
    *this = *row;
    return true;
}

void TRVGoodsDetailDraftPersistentData::getAssetsArray(const AssetsCallback& callback) const
{
    if (!callback)
        return;
    const QStringList references = m_assets.isEmpty() ? QStringList() : m_assets.split(kSeparator);
    if (references.isEmpty()) {
        callback(std::nullopt);
        return;
    }
    QList<platform::PhotoAsset> found;
    platform::PhotoLibrary& library = platform::Kits::photoLibrary();
    for (const QString& reference : references) {
        if (const auto asset = library.assetForURL(QUrl(reference)))
            found << *asset;
    }
    callback(found);
}

void TRVGoodsDetailDraftPersistentData::updateImagesWithAssets(const QList<platform::PhotoAsset>& assets,
                                                               const Completion& complete) const
{
    auto draft = std::make_shared<TRVGoodsDetailDraftPersistentData>(*this);
    draft->m_failedAssets.clear();
    if (assets.isEmpty()) {
        draft->update();
        if (complete)
            complete(*draft);
        return;
    }
    // Each picture is read, scaled and written by a worker of its own, which
    // fills the slot of its picture, so the files keep the order in which the
    // photos were picked, whichever finishes first; the last to finish hands
    // the draft to the main thread. No worker waits for another: Qt scales and
    // converts a large picture with the shared pool's help, and a worker of
    // that pool waiting on one outside it would hold it to its end (on two
    // cores, two drafts saved at once never finished).
    struct Pictures
    {
        explicit Pictures(qsizetype count) : written(static_cast<size_t>(count)), left(static_cast<int>(count)) {}
        std::vector<QString> written;
        std::atomic<int> left;
    };
    const auto pictures = std::make_shared<Pictures>(assets.size());
    const QString folder = cacheDirectory();
    const QString name = pictureNamePrefix(m_orderID);
    for (qsizetype i = 0; i < assets.size(); ++i) {
        QThreadPool::globalInstance()->start([draft, assets, folder, name, complete, pictures, i] {
            const QImage image = platform::Kits::photoLibrary().fullResolutionImage(assets.at(i).url);
            const QString path = QStringLiteral("%1/%2_%3.jpg").arg(folder, name).arg(i);
            if (writePicture(image, path))
                pictures->written[static_cast<size_t>(i)] = path;
            if (pictures->left.fetch_sub(1, std::memory_order_acq_rel) != 1)
                return;
            QStringList paths;
            QStringList urls;
            QList<QUrl> failed;
            for (qsizetype at = 0; at < assets.size(); ++at) {
                const QString& written = pictures->written[static_cast<size_t>(at)];
                if (written.isEmpty()) {
                    failed << assets.at(at).url;
                    continue;
                }
                paths << written;
                urls << assets.at(at).url.toString();
            }
            platform::Scheduler::post([draft, complete, paths, urls, failed] {
                for (const QUrl& url : failed)
                    qWarning("goods draft: the photo %s could not be saved and is left out", qPrintable(url.toString()));
                draft->setImages(paths.join(kSeparator));
                draft->setAssets(urls.join(kSeparator));
                draft->update();
                // Set after the store, which makes the object stand for the stored row.
                draft->m_failedAssets = failed;
                if (complete)
                    complete(*draft);
            });
        });
    }
}

std::optional<TRVGoodsDetailDraftPersistentData>
TRVGoodsDetailDraftPersistentData::getDraftWithOrderID(const std::optional<QString>& orderID)
{
    return findFirstBySQL(orderClause(orderID.value_or(QString())));
}

bool TRVGoodsDetailDraftPersistentData::deleteCacheWithOrderID(const std::optional<QString>& orderID)
{
    if (!orderID || orderID->isEmpty())
        return deleteCacheWithoutOrderID();
    deleteCacheFileWithOrderID(*orderID);
    return deleteObjectBySQL(orderClause(*orderID));
}

bool TRVGoodsDetailDraftPersistentData::deleteCacheWithoutOrderID()
{
    deleteCacheFileWithOrderID(QString());
    return deleteObjectBySQL(orderClause(QString()));
}

bool TRVGoodsDetailDraftPersistentData::deleteCacheFileWithOrderID(const QString& orderID)
{
    const QDir folder(cacheDirectory());
    if (!folder.exists() || !folder.isReadable())
        return false;
    // Only the order's own pictures, by their exact names: another order whose
    // id merely contains this one, or any other cache file, is left alone.
    const QRegularExpression own(QStringLiteral("^%1_[0-9]+\\.jpg$")
                                     .arg(QRegularExpression::escape(pictureNamePrefix(orderID))));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (own.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
    }
    return true;
}

QString TRVGoodsDetailDraftPersistentData::cacheDirectory()
{
    const QString caches = platform::Folders::caches();
    const QString folder = caches + QStringLiteral("/goods_cache");
    if (!QDir(folder).exists())
        QDir().mkdir(folder);
    return QDir(folder).exists() ? folder : caches;
}
