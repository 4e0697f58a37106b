/*
 * Lists the lines shown for an ordinary shipment, each as a key and a localized caption. The keys
 * are fixed names and are not translated.
 */
#pragma once

#include "Common/TRVLocalizedString.h"
#include "UI/Common/OrderDetail/TRVOrderDetailCells.h"

// The overseas ordinary shipment: its weight and memo.
class TRVMySendDetailNormalShipmentCell_OS : public TRVOrderDetailLinesCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailNormalShipmentCell_OS"); }
    TRVMySendDetailNormalShipmentCell_OS()
        : TRVOrderDetailLinesCell(reuseIdentifier(),
                                  {{"weight", TRVLocalizedString("快件重量")}, {"memo", TRVLocalizedString("备注")}})
    {
    }
};
