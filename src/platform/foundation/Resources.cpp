#include "Resources.h"

#include "RawPicture.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QResource>

namespace platform {

namespace {
QString& rootPath()
{
    static QString root = QStringLiteral(":/resources");
    return root;
}

using Table = QHash<QString, QString>;

QHash<QString, Table>& tableCache()
{
    static QHash<QString, Table> cache;
    return cache;
}

// Tables are JSON objects of key to text, one file per table under strings/.
const Table& table(const QString& name)
{
    auto& cache = tableCache();
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    Table entries;
    QFile file(rootPath() + QStringLiteral("/strings/") + name + QStringLiteral(".json"));
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        for (auto entry = object.begin(); entry != object.end(); ++entry)
            entries.insert(entry.key(), entry.value().toString());
    }
    return *cache.insert(name, entries);
}

QHash<QString, QImage>& pictureCache()
{
    static QHash<QString, QImage> cache;
    return cache;
}

// Pictures are also read on worker threads (share pictures, compressed photos).
QMutex& pictureLock()
{
    static QMutex lock;
    return lock;
}
// The raw form the build keeps of a bundled picture (RawPicture.h), where it keeps one:
// under ":/raw/" by the picture's own path.
QImage rawFormOf(const QString& file)
{
    static const QString bundled = QStringLiteral(":/resources/");
    if (!file.startsWith(bundled))
        return {};
    const QResource raw(QStringLiteral(":/raw/") + QStringView(file).mid(bundled.size()));
    if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return rawPicture(reinterpret_cast<const char*>(raw.data()), raw.size());
}
} // namespace

QString Resources::imagePath(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString base = rootPath() + QStringLiteral("/images/");
    if (QFile::exists(base + name))
        return base + name;
    for (const char* suffix : {".svg", ".png", "@2x.png", ".jpg", ".gif"}) {
        const QString candidate = base + name + QLatin1String(suffix);
        if (QFile::exists(candidate))
            return candidate;
    }
    return {};
}

void Resources::prepareDrawingReader()
{
    QByteArray drawing(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)");
    QBuffer bytes(&drawing);
    QImageReader reader(&bytes, "svg");
    reader.setAutoDetectImageFormat(false);
    reader.read();
}

bool Resources::hasImage(const QString& name) { return !imagePath(name).isEmpty(); }

// Bundled pictures never change, and the screens ask for the same ones again
// and again (the tab bar's icons and badge as it lays itself out several times
// on launch): each is read and, for a drawing, rendered once per root. Images
// are shared values, so a caller that changes its copy leaves the kept one alone.
QImage Resources::image(const QString& name)
{
    const QMutexLocker locked(&pictureLock());
    auto& pictures = pictureCache();
    if (const auto kept = pictures.constFind(name); kept != pictures.cend())
        return *kept;
    const QString file = imagePath(name);
    QImage picture = rawFormOf(file);
    if (picture.isNull() && !file.isEmpty()) {
        // Read as its name's suffix says: otherwise Qt loads every image
        // plugin it has and asks each (the SVG one brings Qt's SVG library),
        // even for a PNG that it reads itself.
        QImageReader reader(file, QFileInfo(file).suffix().toLower().toLatin1());
        reader.setAutoDetectImageFormat(false);
        picture = reader.read();
    }
    pictures.insert(name, picture);
    return picture;
}

QString Resources::localizedString(const QString& key, const QString& tableName)
{
    const Table& entries = table(tableName);
    auto it = entries.find(key);
    return it == entries.end() ? key : *it;
}

bool Resources::hasLocalizedString(const QString& key, const QString& tableName)
{
    return table(tableName).contains(key);
}

QString Resources::path(const QString& relativePath)
{
    QString relative = relativePath;
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return rootPath() + QLatin1Char('/') + relative;
}

QByteArray Resources::data(const QString& relativePath)
{
    QFile file(path(relativePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void Resources::setRoot(const QString& root)
{
    rootPath() = root;
    tableCache().clear();
    const QMutexLocker locked(&pictureLock());
    pictureCache().clear();
}

QString Resources::root() { return rootPath(); }

} // namespace platform
