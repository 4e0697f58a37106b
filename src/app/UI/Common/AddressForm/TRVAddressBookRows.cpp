/*
 * Turns one address book entry into what a list row shows: its number, its joined address and the
 * name of its end picture. It holds no state, so a row can ask again whenever the entry changes.
 */
#include "UI/Common/AddressForm/TRVAddressBookRows.h"

#include "Common/TRVOptionalText.h"
#include "Persistence/TRVRegionWritingStyle.h"
#include "DataController/Address/DataModel/UI/TRVAddressBookItemOutputUIData.h"

namespace TRVAddressBookRows {

QString phoneText(const TRVAddressBookItemOutputUIData& entry)
{
    if (entry.phoneType() == QLatin1String("M"))
        return entry.mobile().value_or(QString());
    const QString area = entry.areaCode().value_or(QString());
    const QString phone = entry.phone().value_or(QString());
    return area.isEmpty() ? phone : area + QLatin1Char('-') + phone;
}

QString addressText(const TRVAddressBookItemOutputUIData& entry)
{
    using TRVOptionalText::text;
    return TRVPlaceText({text(entry.provinceName()), text(entry.cityName()), text(entry.countyName()),
                         text(entry.address())});
}

QString accessoryImageName(const TRVAddressBookItemOutputUIData& entry, bool isEditMode)
{
    // The default mark wins over edit mode, so the arrow goes just to the other entries; outside
    // edit mode those get an empty name.
    if (entry.isDefault())
        return QStringLiteral("address_default_mark");
    return isEditMode ? QStringLiteral("right-arrow-gray") : QString();
}

} // namespace TRVAddressBookRows
