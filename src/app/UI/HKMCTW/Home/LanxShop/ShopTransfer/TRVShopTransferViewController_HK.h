#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// The choice of a service point to hold a Hong Kong shipment for self-pick-up.
// A placeholder until the screen itself is built: the received list already
// opens it under this name with the waybill number.
class TRVShopTransferViewController_HK : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;

    QString waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }

private:
    QString m_waybillID;
};
