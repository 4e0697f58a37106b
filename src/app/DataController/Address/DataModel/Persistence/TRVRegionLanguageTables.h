#pragma once

#include "DataController/Address/DataModel/Persistence/TRVBoundText.h"
#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"

#include <QStringList>

#include <optional>

// The finders and writes of one language table of the region file; the table
// is the class `Table`. Every value of a condition is bound, so a place name
// such as Xi'an is found as it stands. Rows come in the order SQLite yields
// them; in a grouped finder the other fields come from one row of the group.
template <class Table> class TRVRegionLanguageTable : public TRVPersistentRecord<Table, TRVRegionPersistentData>
{
    using Record = TRVPersistentRecord<Table, TRVRegionPersistentData>;

public:
    // One row per country.
    static QList<Table> allCountrys() { return Record::findBySQL("group by country_id"); }
    // One row per province of the country (its first row), by province id.
    // The provinces are found by seeking from one to the next in the file's
    // index of country and province, so a picker's first page reads its own
    // rows, not every place of the country.
    static QList<Table> provincesByCountryID(const QString& countryID)
    {
        const QString table = TRVDataBaseHelper::quoted(QString::fromLatin1(Table::staticMetaObject.className()));
        return Record::findBySQL(TRVSqlClause(
            QStringLiteral("where id in (with recursive province(pid) as ("
                           "select min(province_id) from %1 where country_id = :country "
                           "union all select (select min(province_id) from %1 where country_id = :country "
                           "and province_id > province.pid) from province where province.pid is not null) "
                           "select (select min(id) from %1 where country_id = :country and province_id = province.pid) "
                           "from province "
                           "union all select min(id) from %1 where country_id = :country and province_id is null) "
                           "order by province_id")
                .arg(table),
            {{QStringLiteral("country"), boundText(countryID)}}));
    }
    // One row per distinct city name of the province.
    static QList<Table> citysByProvinceID(const QString& provinceID, const QString& countryID)
    {
        return Record::findBySQL(
            TRVSqlClause(QStringLiteral("where country_id = :country and province_id = :province group by city_name"),
                         {{QStringLiteral("country"), boundText(countryID)},
                          {QStringLiteral("province"), boundText(provinceID)}}));
    }
    // Every row of the city with a county name. The city is matched by its
    // name: the pickers hold names, and a city id finds nothing.
    static QList<Table> countiesByCityID(const QString& cityName, const QString& countryID)
    {
        return Record::findBySQL(TRVSqlClause(
            QStringLiteral("where country_id = :country and city_name = :city and county_name <> ''"),
            {{QStringLiteral("country"), boundText(countryID)}, {QStringLiteral("city"), boundText(cityName)}}));
    }
    // One row per city id of the country.
    static QList<Table> citiesIDByCountryID(const QString& countryID)
    {
        return Record::findBySQL(TRVSqlClause(QStringLiteral("where country_id = :country group by city_id"),
                                              {{QStringLiteral("country"), boundText(countryID)}}));
    }
    // One row per province of every country other than the one given (the
    // picker's Hong Kong, Macau and Taiwan page passes "CN").
    static QList<Table> HMT_provincesByCountryID(const QString& countryID)
    {
        return Record::findBySQL(TRVSqlClause(QStringLiteral("where country_id <> :country group by province_id"),
                                              {{QStringLiteral("country"), boundText(countryID)}}));
    }
    // The first row matching every name given (present and not empty); none
    // without any name, and then the file is not touched.
    static std::optional<Table> findFirstByProvinceName(const QString& provinceName, const QString& cityName,
                                                        const QString& countyName)
    {
        QStringList tests;
        QVariantMap values;
        const auto test = [&](const char* column, const QString& name) {
            if (name.isEmpty())
                return;
            tests << QStringLiteral(" %1 == :%1 ").arg(QLatin1String(column));
            values.insert(QLatin1String(column), name);
        };
        test("province_name", provinceName);
        test("city_name", cityName);
        test("county_name", countyName);
        if (tests.isEmpty())
            return std::nullopt;
        return Record::findFirstBySQL(
            TRVSqlClause(QStringLiteral("WHERE ") + tests.join(QStringLiteral("AND")), values));
    }

    // Stores the place in place of the stored row with the same four ids (the
    // first one found), else as a new row. False without a country id.
    bool update()
    {
        if (this->country_id().isEmpty())
            return false;
        std::optional<Table> stored = Record::findFirstBySQL(sameIds());
        if (!stored)
            return this->save();
        stored->setPlace(*this);
        return stored->save();
    }
    // Deletes every row of this table with the place's four ids. False
    // without a country id or when the statement failed.
    bool deleteAddressRecordByIds()
    {
        if (this->country_id().isEmpty())
            return false;
        return Record::deleteObjectBySQL(sameIds());
    }

private:
    TRVSqlClause sameIds() const
    {
        return TRVSqlClause(QStringLiteral("where country_id = :country and province_id = :province and "
                                           "city_id = :city and county_id = :county"),
                            {{QStringLiteral("country"), boundText(this->country_id())},
                             {QStringLiteral("province"), boundText(this->province_id())},
                             {QStringLiteral("city"), boundText(this->city_id())},
                             {QStringLiteral("county"), boundText(this->county_id())}});
    }
};

// Simplified Chinese: language type 0, change language "sc".
class TRVRegionPersistentData_zh_Hans : public TRVRegionLanguageTable<TRVRegionPersistentData_zh_Hans>
{
    Q_GADGET
};

// Traditional Chinese: language type 1, change language "tc".
class TRVRegionPersistentData_zh_Hant : public TRVRegionLanguageTable<TRVRegionPersistentData_zh_Hant>
{
    Q_GADGET
};

// English: every other language type and change language.
class TRVRegionPersistentData_en : public TRVRegionLanguageTable<TRVRegionPersistentData_en>
{
    Q_GADGET
};
