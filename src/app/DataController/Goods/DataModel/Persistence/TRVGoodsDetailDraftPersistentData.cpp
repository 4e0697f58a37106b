#include "DataController/Goods/DataModel/Persistence/TRVGoodsDetailDraftPersistentData.h"

#include "Common/TRVImageCompressor.h"

#include "Folders.h"
#include "Kits.h"
#include "Scheduler.h"
#include "photos/PhotoLibrary.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QThreadPool>

#include <memory>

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
    if (assets.isEmpty()) {
        draft->update();
        if (complete)
            complete(*draft);
        return;
    }
    const QString folder = cacheDirectory();
    const QString name = m_orderID.isEmpty() ? QStringLiteral("temp") : m_orderID;
    QThreadPool::globalInstance()->start([draft, assets, folder, name, complete] {
        // Pairs are recorded as pictures finish, so their order may differ from the assets'.
        QMutex mutex;
        QStringList paths;
        QStringList urls;
        QThreadPool pictures;
        for (qsizetype i = 0; i < assets.size(); ++i) {
            pictures.start([&, i] {
                const platform::PhotoAsset& asset = assets.at(i);
                const QImage image = platform::Kits::photoLibrary().fullResolutionImage(asset.url);
                const QString path = QStringLiteral("%1/%2_%3.jpg").arg(folder, name).arg(i);
                TRVImageCompressor::compressImage(image, kPictureLimit, kPictureSide, path,
                                                  [&](const QByteArray&) {
                                                      const QMutexLocker lock(&mutex);
                                                      paths << path;
                                                      urls << asset.url.toString();
                                                  });
            });
        }
        pictures.waitForDone();
        platform::Scheduler::post([draft, complete, paths, urls] {
            draft->setImages(paths.join(kSeparator));
            draft->setAssets(urls.join(kSeparator));
            draft->update();
            if (complete)
                complete(*draft);
        });
    });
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
    deleteCacheFileWithOrderID(QStringLiteral("temp"));
    return deleteObjectBySQL(orderClause(QString()));
}

bool TRVGoodsDetailDraftPersistentData::deleteCacheFileWithOrderID(const QString& namePart)
{
    const QDir folder(cacheDirectory());
    if (!folder.exists() || !folder.isReadable())
        return false;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name.contains(namePart))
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
