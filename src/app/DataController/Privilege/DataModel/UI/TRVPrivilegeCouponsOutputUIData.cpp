/*
 * Maps the source number that sourceTypeWithString derived from the reply to the localized text
 * for how a coupon was obtained.
 */
#include "DataController/Privilege/DataModel/UI/TRVPrivilegeCouponsOutputUIData.h"

#include "Common/TRVLocalizedString.h"

QString TRVPrivilegeCouponsItemOutputUIData::sourceOriginDescription() const
{
    // Cases follow that converter's table: "INSURE" is position 3 there and gives the case 3 text.
    switch (m_sourceOrigin) {
    case 0:
        return TRVLocalizedString("注册");
    case 1:
        return TRVLocalizedString("促销寄件赠送");
    case 2:
        return TRVLocalizedString("促销收件赠送");
    case 3:
        return TRVLocalizedString("保价");
    case 4:
        return TRVLocalizedString("偏远附加费");
    case 5:
        return TRVLocalizedString("积分兑换");
    default:
        return QString(QLatin1String(""));
    }
}
