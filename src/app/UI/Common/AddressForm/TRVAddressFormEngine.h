#pragma once

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class TRVUserLocationInfo;

// What a region changes in the address form: the region picker's tabs, the
// country a located position belongs to, how the province name is looked up,
// what the region row shows and when a region counts as chosen, and how a
// landline is typed and checked.
struct TRVAddressRegionPolicy
{
    // What the region row shows of the entry.
    enum class RegionShown {
        ProvinceCityCounty, // the province, city and county names
        CountryName,        // the country's name alone (the empty text when none)
    };
    // Which chosen region passes the check before a save. Always the region
    // chosen (its ids and names), never the text a row shows, which a region
    // table may translate.
    enum class RegionChosen {
        MainlandProvince, // a province the region database knows (its id)
        HMTPlace,         // a place of Hong Kong, Macau or Taiwan
        Country,          // a country (its name)
    };

    int pickerModuleType = 0;
    QString locatedCountryID;
    QString locatedCountryName;
    // A located province not found by its full name is looked up without its
    // last character (广东 for 广东省).
    bool lookUpProvinceWithoutSuffix = true;
    RegionShown regionShown = RegionShown::ProvinceCityCounty;
    RegionChosen regionChosen = RegionChosen::MainlandProvince;
    // The area code has a field of its own (else it is typed before the
    // number, the form placing the dash), and whether a landline needs one.
    bool areaCodeField = false;
    bool areaCodeRequired = true;

    static TRVAddressRegionPolicy mainland();
    static TRVAddressRegionPolicy hongKongMacauTaiwan();
    static TRVAddressRegionPolicy overseas();
};

// The address form's logic, free of widgets and shared by the regions: the
// entry being edited, the chosen region, the number kind, the checks before a
// save and the record a save sends. The screen hands in what its fields hold.
class TRVAddressFormEngine
{
public:
    // What the form's fields hold.
    struct Fields
    {
        QString name;
        QString mobile;
        QString landline; // the number alone where the area code has its own field
        QString areaCode; // read only where the area code has its own field
        QString region;
        QString detail;
        bool isDefault = false;
    };

    // `entry` none: a blank entry of the book (mobile, no default).
    TRVAddressFormEngine(TRVAddressRegionPolicy policy, int bookType,
                         std::optional<TRVAddressBookItemOutputUIData> entry);

    const TRVAddressRegionPolicy& policy() const { return m_policy; }
    int bookType() const { return m_bookType; }
    TRVAddressBookItemOutputUIData& entry() { return m_entry; }
    const TRVAddressBookItemOutputUIData& entry() const { return m_entry; }
    const TRVRegionPersistentData& selectedAddress() const { return m_selected; }

    bool isMobile() const { return m_isMobile; }
    // The number kind chosen (0 mobile, any other landline); both numbers stay.
    void chooseNumberKind(int index);
    // The same, keeping first what the fields hold now: a number being typed
    // is not thrown away by the switch.
    void chooseNumberKind(int index, const Fields& typed);
    bool allowAutoLocation() const { return m_allowAutoLocation; }
    void setAllowAutoLocation(bool allow) { m_allowAutoLocation = allow; }

    // Area codes from the city ids ("010" → "10"); empty ids are skipped.
    void setAreaCodesFromCityIDs(const QStringList& cityIDs);
    const QStringList& areaCodes() const { return m_areaCodes; }

    // The text of the region row: "province city county" when the entry names
    // any, in the screen's characters; overseas the country's name (the empty text when none).
    std::optional<QString> regionText() const;
    // The chosen region passes the policy's check.
    bool isRegionChosen() const;
    // The landline as the field shows it.
    QString landlineText() const { return m_entry.telephoneFormatString(); }

    // Copies the fields and the chosen region into the entry.
    void update(const Fields& fields);
    void choosePickedRegion(const TRVRegionPersistentData& region);
    // The region of the last located position, its ids looked up by
    // `lookUp(province, city, county)`; the detail address it suggests.
    QString chooseLocatedRegion(const TRVUserLocationInfo& location,
                                const std::function<QVariantMap(QString, QString, QString)>& lookUp);
    // A contact's name and number; false when the number was not read (the name is taken still).
    bool takeContact(const QString& name, const QString& number);

    enum class Field { None, Name, Mobile, Landline, AreaCode, Region, Detail };
    // The field to name in the "…必填" alert: the last that fails, in the
    // order name, number, region, detail address; None when all pass. The
    // region passes only when the entry really has a province the region
    // database knows (its id), not when the row merely shows an earlier text.
    Field missingField(const Fields& fields) const;
    // The field's name in the "…必填" alert, from the region's table.
    static QString fieldTitle(Field field);

    // The record a save sends: the change of an existing entry (`existing`)
    // or a new entry, with the number of the chosen kind only.
    TRVAddressBookItemInputUIData inputData(bool existing, const Fields& fields) const;

private:
    TRVAddressRegionPolicy m_policy;
    int m_bookType;
    TRVAddressBookItemOutputUIData m_entry;
    TRVRegionPersistentData m_selected;
    QStringList m_areaCodes;
    bool m_isMobile = true;
    bool m_allowAutoLocation = true;
};
