#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "core/Delegate.h"

#include <QString>

class TRVShopTransferViewController;
class TRVShopSummaryItemOutputUIData;

// Told which service point the member chose for a waybill.
class TRVShopTransferDelegate
{
public:
    virtual ~TRVShopTransferDelegate() = default;
    virtual void shopTransferViewController(TRVShopTransferViewController* controller,
                                            const TRVShopSummaryItemOutputUIData* store) = 0;
};

// The service points a received shipment can be sent to for collection.
// A placeholder until the screen itself is built: the received list already
// opens it under this name.
class TRVShopTransferViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;

    QString waybillID() const { return m_waybillID; }
    void setWaybillID(const QString& waybillID) { m_waybillID = waybillID; }
    TRVShopTransferDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TRVShopTransferDelegate* delegate) { m_delegate = delegate; }

private:
    QString m_waybillID;
    ui::Delegate<TRVShopTransferDelegate> m_delegate;
};
