#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"

#include "Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Copies the bundled region file to `target` unless something is there already.
// Failures are not reported: the persistence layer then makes an empty file,
// which only the server's changes fill.
void makeWorkingCopy(const QString& target)
{
    if (QFileInfo::exists(target))
        return;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return;
    const QString bundled = platform::Resources::path(TRVRegionPersistentData::bundledDatabasePath());
    if (!QFile::copy(bundled, target))
        return;
    // A file copied out of the compiled-in resources is read-only, and the
    // server's region changes must be able to write it.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

QString TRVRegionPersistentData::databaseName()
{
    makeWorkingCopy(defaultDatabaseFolder() + QLatin1Char('/') + regionDatabaseFileName());
    return regionDatabaseFileName();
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
