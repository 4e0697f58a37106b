/*
 * Keeps the state and rules of an address form free of widgets. Two states matter: m_entry, the
 * entry being edited, and m_selected, the region last chosen. Choosing a region changes just
 * m_selected; update() copies it into m_entry together with the typed fields, and regionText() and
 * inputData() read m_entry, so update() has to run before them. The policy given at construction
 * decides how a region is shown and judged, and whether the area code has a field of its own.
 */
#include "UI/Common/AddressForm/TRVAddressFormEngine.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "DataController/TRVUserLocationInfo.h"
#include "UI/Common/AddressForm/TRVAddressPhoneRules.h"
#include "UI/Common/Base/TRVPlaceNameScript.h"

namespace {

using TRVOptionalText::text;

} // namespace

// The located country is set here because a location lookup yields codes for the province, city
// and county, but none for the country.
TRVAddressRegionPolicy TRVAddressRegionPolicy::mainland()
{
    TRVAddressRegionPolicy policy;
    policy.pickerModuleType = 0;
    policy.locatedCountryID = QStringLiteral("CN");
    policy.locatedCountryName = QStringLiteral("中国");
    return policy;
}

// The area code is typed in its own field and must be filled; a region counts once it lies in one
// of the three places and names a province.
TRVAddressRegionPolicy TRVAddressRegionPolicy::hongKongMacauTaiwan()
{
    TRVAddressRegionPolicy policy;
    policy.pickerModuleType = 0;
    policy.regionChosen = RegionChosen::HMTPlace;
    policy.areaCodeField = true;
    policy.areaCodeRequired = true;
    return policy;
}

// Starts from the policy above, so a change there carries over unless it is set again here. A
// country name is enough as region, and the area code may stay empty.
TRVAddressRegionPolicy TRVAddressRegionPolicy::overseas()
{
    TRVAddressRegionPolicy policy = hongKongMacauTaiwan();
    policy.regionShown = RegionShown::CountryName;
    policy.regionChosen = RegionChosen::Country;
    policy.areaCodeRequired = false;
    return policy;
}

TRVAddressFormEngine::TRVAddressFormEngine(TRVAddressRegionPolicy policy, int bookType,
                                           std::optional<TRVAddressBookItemOutputUIData> entry)
    : m_policy(std::move(policy))
    , m_bookType(bookType)
{
    if (entry) {
        m_entry = *entry;
    } else {
        m_entry.setAddressBookType(bookType);
        m_entry.setPhoneType(QStringLiteral("M"));
        m_entry.setIsDeleted(false);
        m_entry.setIsDefault(false);
// Gives the text fields named by the list macro an empty value. The number kind is set once more
// afterwards, so it ends as "M" even if the list blanks it.
#define TRV_BLANK_TEXT(field, setter, ...) m_entry.setter(QString());
        TRV_ADDRESS_BOOK_TEXT_FIELDS(TRV_BLANK_TEXT)
#undef TRV_BLANK_TEXT
        m_entry.setPhoneType(QStringLiteral("M"));
    }
    // The selection starts at the entry's own region; otherwise the first update() would overwrite
    // that region with empty values.
    m_selected.setPlace(m_entry.region());
    // Any kind but "P" counts as mobile, an empty one included, and is written back as "M" so that
    // entry and flag agree.
    m_isMobile = m_entry.phoneType() != QLatin1String("P");
    m_entry.setPhoneType(m_isMobile ? QStringLiteral("M") : QStringLiteral("P"));
}

// Index 0 is the mobile; any other index is the landline. The flag and the entry's kind change
// together.
void TRVAddressFormEngine::chooseNumberKind(int index)
{
    m_isMobile = index == 0;
    m_entry.setPhoneType(m_isMobile ? QStringLiteral("M") : QStringLiteral("P"));
}

// Stores the typed texts before the kind changes, so the numbers of both kinds stay in the entry.
void TRVAddressFormEngine::chooseNumberKind(int index, const Fields& typed)
{
    update(typed);
    chooseNumberKind(index);
}

// Replaces the earlier list and drops one leading zero from each code: "0755" becomes "755", while
// "0" becomes empty and is left out. The loop copies each id, so the caller's list stays as it
// was.
void TRVAddressFormEngine::setAreaCodesFromCityIDs(const QStringList& cityIDs)
{
    m_areaCodes.clear();
    for (QString id : cityIDs) {
        if (id.startsWith(u'0'))
            id.remove(0, 1);
        if (!id.isEmpty())
            m_areaCodes.append(id);
    }
}

// With the country policy the result always holds a value, even an empty one; otherwise it is
// nullopt when province, city and county are all empty.
std::optional<QString> TRVAddressFormEngine::regionText() const
{
    if (m_policy.regionShown == TRVAddressRegionPolicy::RegionShown::CountryName)
        return text(m_entry.countryName());
    const QString province = text(m_entry.provinceName());
    const QString city = text(m_entry.cityName());
    const QString county = text(m_entry.countyName());
    if (province.isEmpty() && city.isEmpty() && county.isEmpty())
        return std::nullopt;
    // The places as the screen writes them; the entry keeps them as they were chosen.
    const QStringList shown = TRVPlaceNamesInRegionScript({province, city, county});
    // The three names are filled in by one arg() call, so a "%2" inside a name is not taken for a
    // placeholder.
    return QStringLiteral("%1 %2 %3").arg(shown.at(0), shown.at(1), shown.at(2));
}

// Judges m_selected, not the entry, so a fresh choice counts before update() has run.
bool TRVAddressFormEngine::isRegionChosen() const
{
    using Chosen = TRVAddressRegionPolicy::RegionChosen;
    switch (m_policy.regionChosen) {
    case Chosen::HMTPlace: {
        const QString country = m_selected.country_id();
        const bool hmt = country == QLatin1String("HK") || country == QLatin1String("MC") ||
                         country == QLatin1String("TW");
        return hmt && !m_selected.province_name().isEmpty();
    }
    case Chosen::Country:
        return !m_selected.country_name().isEmpty();
    case Chosen::MainlandProvince:
    default:
        // The id is required as well as the name: a located province whose codes were not found
        // has a name but no id, and does not count as chosen.
        return !m_selected.province_name().isEmpty() && !m_selected.province_id().isEmpty();
    }
}

// Writes the form's state into the entry, but leaves the number kind alone; chooseNumberKind()
// sets that. Both numbers are stored whatever the kind, and inputData() later picks one.
void TRVAddressFormEngine::update(const Fields& fields)
{
    m_entry.setName(fields.name);
    m_entry.setMobile(fields.mobile);
    m_entry.setMobilCode(QString());
    if (m_policy.areaCodeField) {
        m_entry.setAreaCode(fields.areaCode);
        m_entry.setPhone(fields.landline);
    } else {
        // Without an area code field the landline text holds both parts, and the rules split it.
        m_entry.setAreaCode(TRVAddressPhoneRules::parseAreaCode(fields.landline));
        m_entry.setPhone(TRVAddressPhoneRules::parsePhone(fields.landline));
    }
    m_entry.setAddress(fields.detail);
    m_entry.setCountryID(m_selected.country_id());
    m_entry.setCountryName(m_selected.country_name());
    m_entry.setProvinceID(m_selected.province_id());
    m_entry.setProvinceName(m_selected.province_name());
    m_entry.setCityID(m_selected.city_id());
    m_entry.setCityName(m_selected.city_name());
    m_entry.setCountyID(m_selected.county_id());
    m_entry.setCountyName(m_selected.county_name());
    m_entry.setIsDeleted(false);
    m_entry.setIsDefault(fields.isDefault);
}

void TRVAddressFormEngine::choosePickedRegion(const TRVRegionPersistentData& region)
{
    m_selected.setPlace(region);
    m_allowAutoLocation = true;
}

// Takes the names from the location and the ids from `lookUp`. If no codes are found, the ids end
// up empty but the names are still set. The street and house number are returned for the caller,
// since the entry's address is not touched here.
QString TRVAddressFormEngine::chooseLocatedRegion(
    const TRVUserLocationInfo& location, const std::function<QVariantMap(QString, QString, QString)>& lookUp)
{
    // Region tables name provinces in full (广东省) or short (广东): the full
    // name first, then the short one.
    QVariantMap codes;
    if (lookUp) {
        codes = lookUp(location.province(), location.city(), location.district());
        QString province = location.province();
        // Runs only after the full name found nothing. One character is cut, 广东省 to 广东, and the
        // length check keeps a name of one character from becoming empty. The cut name serves the
        // lookup alone; the region keeps the full one.
        if (codes.isEmpty() && m_policy.lookUpProvinceWithoutSuffix && province.size() > 1) {
            province.chop(1);
            codes = lookUp(province, location.city(), location.district());
        }
    }
    TRVRegionPersistentData region;
    region.setCountry_id(m_policy.locatedCountryID);
    region.setCountry_name(m_policy.locatedCountryName);
    region.setProvince_id(codes.value(QStringLiteral("province_id")).toString());
    region.setCity_id(codes.value(QStringLiteral("city_id")).toString());
    region.setCounty_id(codes.value(QStringLiteral("county_id")).toString());
    region.setProvince_name(location.province());
    region.setCity_name(location.city());
    region.setCounty_name(location.district());
    m_selected.setPlace(region);
    m_allowAutoLocation = false;
    return location.street() + location.number();
}

// The name is stored even when the number can't be read; the old number and kind then stay and the
// result is false. The known area codes go to the parser, so setAreaCodesFromCityIDs() belongs
// before this call.
bool TRVAddressFormEngine::takeContact(const QString& name, const QString& number)
{
    m_entry.setName(name);
    const auto read = TRVAddressPhoneRules::parseContactNumber(number, m_areaCodes);
    if (!read)
        return false;
    chooseNumberKind(read->isMobile ? 0 : 1);
    // All three parts are replaced, so no part of the earlier number stays beside the contact's.
    m_entry.setMobile(read->mobile);
    m_entry.setAreaCode(read->areaCode);
    m_entry.setPhone(read->phone);
    return true;
}

// Each check overwrites the one before, so the last empty field in this order is reported: with
// name and detail both empty the result is Detail, not Name. Reordering the checks changes which
// field the user is told about.
TRVAddressFormEngine::Field TRVAddressFormEngine::missingField(const Fields& fields) const
{
    Field missing = Field::None;
    if (fields.name.isEmpty())
        missing = Field::Name;
    if (m_isMobile) {
        if (fields.mobile.isEmpty())
            missing = Field::Mobile;
    } else if (m_policy.areaCodeField) {
        if (fields.landline.isEmpty())
            missing = Field::Landline;
        if (m_policy.areaCodeRequired && fields.areaCode.isEmpty())
            missing = Field::AreaCode;
    } else {
        // Splits the typed text with the same rules as update(), so what passes here is also what
        // gets stored.
        if (TRVAddressPhoneRules::parsePhone(fields.landline).isEmpty())
            missing = Field::Landline;
        if (TRVAddressPhoneRules::parseAreaCode(fields.landline).isEmpty())
            missing = Field::AreaCode;
    }
    // The mainland policy also wants the region's text to be on the form; the others go by the
    // selection alone.
    const bool shownRegion = m_policy.regionChosen != TRVAddressRegionPolicy::RegionChosen::MainlandProvince ||
                             !fields.region.isEmpty();
    if (!shownRegion || !isRegionChosen())
        missing = Field::Region;
    if (fields.detail.isEmpty())
        missing = Field::Detail;
    return missing;
}

// For an existing entry the name and detail come from `fields`, for a new one from m_entry. The
// number, region and default flag come from m_entry in both cases, so call update() with the same
// fields first. A new entry sends an empty id, company and post code.
TRVAddressBookItemInputUIData TRVAddressFormEngine::inputData(bool existing, const Fields& fields) const
{
    TRVAddressBookItemInputUIData data;
    data.setType(m_bookType);
    data.setAddressBookID(existing ? text(m_entry.addressBookID()) : QString());
    data.setName(existing ? fields.name : text(m_entry.name()));
    // Only the number of the chosen kind goes: a landline typed before the
    // switch to mobile (or the other way round) must not become the entry's.
    data.setMobile(m_isMobile ? text(m_entry.mobile()) : QString());
    data.setAreaCode(m_isMobile ? QString() : text(m_entry.areaCode()));
    data.setPhone(m_isMobile ? QString() : text(m_entry.phone()));
    data.setExtPhoneNumber(text(m_entry.extPhoneNumber()));
    data.setAddress(existing ? fields.detail : text(m_entry.address()));
    data.setCompany(existing ? text(m_entry.company()) : QString());
    data.setPostCode(existing ? text(m_entry.postCode()) : QString());
    data.setCountryID(text(m_entry.countryID()));
    data.setCountryName(text(m_entry.countryName()));
    data.setProvinceID(text(m_entry.provinceID()));
    data.setProvinceName(text(m_entry.provinceName()));
    data.setCityID(text(m_entry.cityID()));
    data.setCityName(text(m_entry.cityName()));
    data.setCountyID(text(m_entry.countyID()));
    data.setCountyName(text(m_entry.countyName()));
    data.setIsDefault(m_entry.isDefault());
    data.setUserCardID(QString());
    data.setUserTaxID(QString());
    return data;
}

// None shares the detail address's title, so a caller has to tell None apart before asking for
// one.
QString TRVAddressFormEngine::fieldTitle(Field field)
{
    switch (field) {
    case Field::Name:
        return TRVLocalizedString("姓名");
    case Field::Mobile:
        return TRVLocalizedString("手机号码");
    case Field::Landline:
        return TRVLocalizedString("固话");
    case Field::AreaCode:
        return TRVLocalizedString("区号");
    case Field::Region:
        return TRVLocalizedString("选择地区");
    case Field::Detail:
    case Field::None:
        break;
    }
    return TRVLocalizedString("详细地址");
}
