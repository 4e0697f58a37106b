/*
 * Turns the status and payment codes of an order's detail into text for the current region. Both
 * methods work from the record's fields on each call and keep nothing, so a later change of a code
 * shows at once.
 */
#include "DataController/Order/DataModel/UI/TRVOrderDetailOutputUIData.h"

#include "Common/TRVLocalizedString.h"

std::optional<QString> TRVOrderDetailOutputUIData::orderStatusDescription() const
{
    if (!orderStatus() || orderStatus()->isEmpty())
        return std::nullopt;
    bool ok = false;
    // Text that is not a number gives 0 here and so falls to the default; "02" still counts as 2,
    // while the payment codes below must match exactly.
    switch (orderStatus()->toInt(&ok)) {
    case 1:
        return TRVLocalizedString("订单处理中");
    case 2:
    case 3:
        return TRVLocalizedString("下单成功");
    case 4:
        return TRVLocalizedString("已取件");
    case 5:
        return TRVLocalizedString("已预约");
    case 6:
        return TRVLocalizedString("非正常取件");
    case 7:
        return TRVLocalizedString("已消单");
    case 8:
        return TRVLocalizedString("已签收");
    default:
        return std::nullopt;
    }
}

std::optional<QString> TRVOrderDetailOutputUIData::payMethodDescription() const
{
    const QString code = payMethod().value_or(QString());
    if (code.isEmpty() || code == QLatin1String("3"))
        return QString(QLatin1String(""));
    if (code == QLatin1String("1"))
        return TRVLocalizedString("寄付现结");
    if (code == QLatin1String("2"))
        return TRVLocalizedString("到付");
    if (code == QLatin1String("4"))
        return TRVLocalizedString("寄付月结");
    return std::nullopt;
}
