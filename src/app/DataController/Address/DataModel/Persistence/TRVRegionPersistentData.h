#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QString>

// One place of the region database, down to its county: country, province,
// city and county ids and names in the language of its table. The rows live
// in the region file "lanx_trv_address.sqlite3", never in the general local
// database; the three language tables are the classes of
// TRVRegionLanguageTables.h, this class only gives them their fields.
class TRVRegionPersistentData : public TRVPersistentRecord<TRVRegionPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString country_id READ country_id WRITE setCountry_id)
    Q_PROPERTY(QString country_name READ country_name WRITE setCountry_name)
    Q_PROPERTY(QString province_id READ province_id WRITE setProvince_id)
    Q_PROPERTY(QString province_name READ province_name WRITE setProvince_name)
    Q_PROPERTY(QString city_id READ city_id WRITE setCity_id)
    Q_PROPERTY(QString city_name READ city_name WRITE setCity_name)
    Q_PROPERTY(QString county_id READ county_id WRITE setCounty_id)
    Q_PROPERTY(QString county_name READ county_name WRITE setCounty_name)

public:
    // The region file. Naming it also makes sure its working copy exists: the
    // first use in a documents folder copies the bundled file there, and an
    // existing copy is never replaced, since the server's changes live in it.
    static QString databaseName();
    // Makes that working copy whole now, on any thread, as the first use would
    // (a fresh home's copy is written and synced, and names its server): the
    // start-up does so after its first frame, so that the first region picker
    // writes nothing.
    static void prepareWorkingCopy();
    static QString regionDatabaseFileName() { return QStringLiteral("lanx_trv_address.sqlite3"); }
    // The bundled file, relative to the resources.
    static QString bundledDatabasePath() { return QStringLiteral("data/lanx_trv_address.sqlite3"); }

    const QString& country_id() const { return m_country_id; }
    void setCountry_id(const QString& value) { m_country_id = value; }
    const QString& country_name() const { return m_country_name; }
    void setCountry_name(const QString& value) { m_country_name = value; }
    const QString& province_id() const { return m_province_id; }
    void setProvince_id(const QString& value) { m_province_id = value; }
    const QString& province_name() const { return m_province_name; }
    void setProvince_name(const QString& value) { m_province_name = value; }
    const QString& city_id() const { return m_city_id; }
    void setCity_id(const QString& value) { m_city_id = value; }
    const QString& city_name() const { return m_city_name; }
    void setCity_name(const QString& value) { m_city_name = value; }
    const QString& county_id() const { return m_county_id; }
    void setCounty_id(const QString& value) { m_county_id = value; }
    const QString& county_name() const { return m_county_name; }
    void setCounty_name(const QString& value) { m_county_name = value; }

    // Copies the eight fields, not the row id.
    void setPlace(const TRVRegionPersistentData& place);

    // Mainland, Hong Kong, Macau and Taiwan rows: "province city county"; any
    // other country: the province name alone.
    QString description() const;

private:
    QString m_country_id;
    QString m_country_name;
    QString m_province_id;
    QString m_province_name;
    QString m_city_id;
    QString m_city_name;
    QString m_county_id;
    QString m_county_name;
};
