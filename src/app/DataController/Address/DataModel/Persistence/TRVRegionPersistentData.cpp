#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionServerRootPersistentData.h"
#include "DataController/Common/DataModel/Persistence/TRVServerUpdateTimePersistentData.h"
#include "DataController/Common/DataModel/Persistence/TRVSystemURLPersistentData.h"
#include "Persistence/TRVDatabase.h"
#include "Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPair>
#include <QSet>

#include <filesystem>

namespace {

// Whether the file at `target` holds places: a file a failed copy left behind
// (nothing, a torn copy, or the empty tables the persistence layer made on
// its own) holds none.
bool holdsPlaces(const QString& target)
{
    if (QFileInfo(target).size() == 0)
        return false;
    const auto rows = TRVDatabase::at(target).query(QStringLiteral("select 1 from TRVRegionPersistentData_zh_Hans limit 1"));
    return rows && !rows->isEmpty();
}

// The index by which a picker's provinces are found (the bundled file has it;
// a working copy made before it had not). A table that is not there yet is
// left to the persistence layer.
void indexProvinces(const QString& target)
{
    for (const char* table : {"TRVRegionPersistentData_zh_Hans", "TRVRegionPersistentData_zh_Hant",
                              "TRVRegionPersistentData_en"})
        TRVDatabase::at(target).update(
            QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_province\" ON \"%1\" (country_id, province_id)")
                .arg(QLatin1String(table)));
}

// The bundled file copied beside `target` under a temporary name and then
// renamed over it, so that an interrupted copy never counts as a copy.
bool copyBundled(const QString& target)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    const QString bundled = platform::Resources::path(TRVRegionPersistentData::bundledDatabasePath());
    if (!QFile::copy(bundled, partial))
        return false;
    // A file copied out of the compiled-in resources is read-only, and the
    // server's region changes must be able to write it.
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    std::error_code failed;
    std::filesystem::rename(partial.toStdString(), target.toStdString(), failed);
    if (failed)
        QFile::remove(partial);
    return !failed;
}

// Makes the working copy whole and the given server's, once per file, root
// and process, before its first use. A copy with places that holds the
// changes of the server given now is kept. Otherwise -- no copy, one a failed
// copy left behind (nothing, a torn copy, or the empty tables the persistence
// layer made on its own), or one holding another server's changes or written
// before the file named its server -- the bundled places serve again, and a
// replaced file's version is forgotten with its changes, so that the server
// given is asked for all of its changes. Another server's places are never read: when
// no copy can be made they are removed, the persistence layer then makes an
// empty file, and the next start makes it whole again. Failures are not
// reported. The start-up makes it on a thread of its own (prepareWorkingCopy);
// a use on another thread meanwhile waits until it is whole, never reading a
// file under way.
void makeWorkingCopy(const QString& target)
{
    const QString root = TRVSystemURLPersistentData::builtInServerRoot();
    static QMutex lock;
    static QSet<QPair<QString, QString>> checked;
    QMutexLocker locked(&lock);
    if (checked.contains({target, root}))
        return;
    checked.insert({target, root});
    const bool exists = QFileInfo::exists(target);
    if (exists && holdsPlaces(target) && TRVRegionServerRootPersistentData::recorded() == root) {
        indexProvinces(target);
        return;
    }
    if (!copyBundled(target)) {
        if (exists)
            QFile::remove(target);
        return;
    }
    if (exists) {
        using Times = TRVServerUpdateTimePersistentData;
        Times::forget(Times::regionChanges);
    }
    TRVRegionServerRootPersistentData::record(root);
}

} // namespace

QString TRVRegionPersistentData::databaseName()
{
    prepareWorkingCopy();
    return regionDatabaseFileName();
}

void TRVRegionPersistentData::prepareWorkingCopy()
{
    makeWorkingCopy(defaultDatabaseFolder() + QLatin1Char('/') + regionDatabaseFileName());
}

void TRVRegionPersistentData::setPlace(const TRVRegionPersistentData& place)
{
    m_country_id = place.m_country_id;
    m_country_name = place.m_country_name;
    m_province_id = place.m_province_id;
    m_province_name = place.m_province_name;
    m_city_id = place.m_city_id;
    m_city_name = place.m_city_name;
    m_county_id = place.m_county_id;
    m_county_name = place.m_county_name;
}

QString TRVRegionPersistentData::description() const
{
    static const QSet<QString> chinese{QStringLiteral("CN"), QStringLiteral("HK"), QStringLiteral("MC"),
                                       QStringLiteral("TW")};
    if (!chinese.contains(m_country_id))
        return m_province_name.isNull() ? QString(QLatin1String("")) : m_province_name;
    return QStringLiteral("%1 %2 %3").arg(m_province_name, m_city_name, m_county_name);
}
