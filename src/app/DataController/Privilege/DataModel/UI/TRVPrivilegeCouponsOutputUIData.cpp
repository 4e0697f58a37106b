#include "DataController/Privilege/DataModel/UI/TRVPrivilegeCouponsOutputUIData.h"

QString TRVPrivilegeCouponsItemOutputUIData::sourceOriginDescription() const
{
    switch (m_sourceOrigin) {
    case 0:
        return QStringLiteral("注册");
    case 1:
        return QStringLiteral("促销寄件赠送");
    case 2:
        return QStringLiteral("促销收件赠送");
    case 3:
        return QStringLiteral("保价");
    case 4:
        return QStringLiteral("偏远附加费");
    case 5:
        return QStringLiteral("积分兑换");
    default:
        return QString(QLatin1String(""));
    }
}
