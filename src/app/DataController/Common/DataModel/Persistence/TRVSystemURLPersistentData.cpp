#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVStringUtils.h"
#include "Persistence/TRVPersistentHelper.h"
#include "Persistence/TRVServerCaches.h"

#include "Folders.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <limits>

namespace {

const QString kEffectiveTimeKey = QStringLiteral("Lanxtime");
const QString kLanxServiceKey = QStringLiteral("LanxFWurl");
const QString kEmpKey = QStringLiteral("Lanxempurl");
const QString kHomeADKey = QStringLiteral("LanxADurl");
const QString kQUBIXKey = QStringLiteral("QUBIXurl");

QString& serverRootOverride()
{
    static QString root;
    return root;
}

// The URLs last read per key, with the server root, the file and its change
// count at the time. The table's file lies in the home folder's documents, so
// while the home folder stays the same so does the file, and finding it again
// (which makes its folders when they are missing) can wait for a read.
struct UrlMemo
{
    QMutex lock;
    QString home;
    QString root;
    const TRVDatabase* database = nullptr;
    quint64 changes = 0;
    QHash<QString, std::optional<QString>> urls;
};

UrlMemo& urlMemo()
{
    static UrlMemo memo;
    return memo;
}

std::optional<qint64> milliseconds(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    return TRVSystemURLPersistentData::leadingInteger(text);
}

// A stored URL, or the default when the key has no row (or only an empty URL).
QString urlOrDefault(const QString& key, const QString& fallback)
{
    const auto stored = TRVSystemURLPersistentData::getAvailableUrlWithKey(key);
    return stored && !stored->isEmpty() ? *stored : fallback;
}

} // namespace

bool TRVSystemURLPersistentData::rowsAvailable()
{
    return TRVServerCaches::available();
}

qint64 TRVSystemURLPersistentData::leadingInteger(const QString& text)
{
    return TRVStringUtils::integerValue(text);
}

std::optional<qint64> TRVSystemURLPersistentData::serverDate() const
{
    return milliseconds(m_serverTime);
}
std::optional<qint64> TRVSystemURLPersistentData::effectDate() const
{
    return milliseconds(m_effectTime);
}

QList<TRVSystemURLPersistentData> TRVSystemURLPersistentData::getUrlsWithKey(const QString& key, bool isAsc)
{
    return readUrlsWithKey(key, isAsc).value_or(QList<TRVSystemURLPersistentData>());
}

std::optional<QList<TRVSystemURLPersistentData>> TRVSystemURLPersistentData::readUrlsWithKey(const QString& key,
                                                                                           bool isAsc)
{
    if (key.isEmpty())
        return QList<TRVSystemURLPersistentData>();
    auto rows = readBySQL(
        TRVSqlClause(QStringLiteral("where key == :key order by id"), {{QStringLiteral("key"), key}}));
    if (!rows)
        return std::nullopt;
    std::stable_sort(rows->begin(), rows->end(), [isAsc](const auto& a, const auto& b) {
        const qint64 left = a.serverDate().value_or(std::numeric_limits<qint64>::min());
        const qint64 right = b.serverDate().value_or(std::numeric_limits<qint64>::min());
        return isAsc ? left < right : left > right;
    });
    return rows;
}

// Every request asks for the endpoint, and reading it from the file costs more
// than the rest of the request's own work. What was read is kept for as long as
// nothing has been written to the file since and the server root is the same.
std::optional<QString> TRVSystemURLPersistentData::getAvailableUrlWithKey(const QString& key)
{
    const QString home = platform::Folders::home();
    const QString root = builtInServerRoot();
    UrlMemo& memo = urlMemo();
    const TRVDatabase* database = nullptr;
    quint64 changes = 0;
    {
        QMutexLocker lock(&memo.lock);
        if (memo.database && memo.home == home && memo.root == root) {
            database = memo.database;
            changes = database->changeCount();
            if (memo.changes == changes) {
                if (const auto kept = memo.urls.constFind(key); kept != memo.urls.cend())
                    return *kept;
            }
        }
    }
    if (!database) {
        database = &TRVPersistentHelper::databaseFor({}, databaseName());
        changes = database->changeCount();
    }
    const quint64 failures = database->failureCount();
    const auto rows = readUrlsWithKey(key, true);
    // A read that failed on the way (the table's, or its server root's) is not kept.
    if (!rows || database->failureCount() != failures)
        return rows && !rows->isEmpty() ? std::optional(rows->first().url()) : std::nullopt;
    const std::optional<QString> url = rows->isEmpty() ? std::nullopt : std::optional(rows->first().url());
    QMutexLocker lock(&memo.lock);
    if (memo.home != home || memo.root != root || memo.database != database || memo.changes != changes) {
        memo.home = home;
        memo.root = root;
        memo.database = database;
        memo.changes = changes;
        memo.urls.clear();
    }
    memo.urls.insert(key, url);
    return url;
}

bool TRVSystemURLPersistentData::deleteUrlWithKey(const QString& key)
{
    return deleteObjectBySQL(
        TRVSqlClause(QStringLiteral("where key == :key"), {{QStringLiteral("key"), key}}));
}

bool TRVSystemURLPersistentData::update()
{
    if (m_key.isEmpty())
        return false;
    const std::optional<qint64> server = serverDate();
    const std::optional<qint64> effect = effectDate();
    if (!server || !effect || m_url.isEmpty())
        return false;

    const qint64 pkBefore = pk();
    // One transaction: a refresh that fails half-way leaves the key's rows as they were.
    const bool stored = inTransaction([&] {
        const QList<TRVSystemURLPersistentData> rows = getUrlsWithKey(m_key, false);
        if (rows.isEmpty())
            return save();
        if (*effect <= *server)
            return deleteUrlWithKey(m_key) && save();
        // Latest server time first: the first row in effect stays, older ones in effect go,
        // rows that apply only later stay beside the new one.
        bool keptRowInEffect = false;
        for (TRVSystemURLPersistentData row : rows) {
            const std::optional<qint64> rowEffect = row.effectDate();
            if (rowEffect && *rowEffect > *server)
                continue;
            if (!keptRowInEffect) {
                keptRowInEffect = true;
                continue;
            }
            if (!row.deleteObject())
                return false;
        }
        return save();
    });
    if (!stored)
        setPk(pkBefore);
    return stored;
}

void TRVSystemURLPersistentData::setBuiltInServerRoot(const QString& root)
{
    QString normalized = root;
    if (!normalized.isEmpty() && !normalized.endsWith(QLatin1Char('/')))
        normalized += QLatin1Char('/');
    serverRootOverride() = normalized;
}

QString TRVSystemURLPersistentData::builtInServerRoot()
{
    const QString& root = serverRootOverride();
    return root.isEmpty() ? QStringLiteral("http://127.0.0.1:8077/") : root;
}

QString TRVSystemURLPersistentData::getEffectiveTimeUrl()
{
    return urlOrDefault(kEffectiveTimeKey,
                        builtInServerRoot() + QStringLiteral("mobile/cn/sc/dynamic_functions/time/time.html"
                                                             "?mediaSource=appIphone"));
}

QString TRVSystemURLPersistentData::getLanxServiceUrl()
{
    return urlOrDefault(kLanxServiceKey,
                        builtInServerRoot() +
                            QStringLiteral("mobile/cn/sc/product_service/?mediaSource=cssAPP"));
}

QString TRVSystemURLPersistentData::getEmpUrl()
{
    return urlOrDefault(kEmpKey, builtInServerRoot() + QStringLiteral("emp/pic"));
}

QString TRVSystemURLPersistentData::getHomeADUrl()
{
    const QString base = urlOrDefault(kHomeADKey, builtInServerRoot() + QStringLiteral("app/"));
    return homeADUrl(base, TRVDeviceInfo::getCountryCode(), TRVDeviceInfo::getLanguageCode());
}

QString TRVSystemURLPersistentData::homeADUrl(const QString& base, const std::optional<QString>& countryCode,
                                              const QString& languageCode)
{
    const QString country =
        countryCode && !countryCode->isEmpty() ? countryCode->toLower() : QStringLiteral("cn");
    QString language = QStringLiteral("en");
    if (languageCode == QLatin1String("zh_CN"))
        language = QStringLiteral("sc");
    else if (languageCode == QLatin1String("zh_TW"))
        language = QStringLiteral("tc");
    return base + country + QLatin1Char('/') + language + QLatin1Char('/');
}

QString TRVSystemURLPersistentData::getQUBIXUrl()
{
    return urlOrDefault(kQUBIXKey, builtInServerRoot()) + QStringLiteral("appTrv");
}
