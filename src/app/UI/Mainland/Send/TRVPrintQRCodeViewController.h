#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include <QPointer>

namespace ui {
class ImageView;
class Label;
}

// The QR code a self-service terminal scans to print the waybill of an order
// placed for terminal printing. The server makes the picture; the screen asks
// for it once with the order number and shows what comes back.
class TRVPrintQRCodeViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // The code of one of the member's orders.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    using TRVBaseViewController::TRVBaseViewController;

    QString orderId() const { return m_orderId; }
    void setOrderId(const QString& orderId) { m_orderId = orderId; }

    void TRVDataController_GetSelfTerminalsPrintDetailDidFinished(const TRVOutputUIData* data) override;

    ui::ImageView* qrCodeIV() const { return m_qrCodeIV; }
    ui::Label* noteLbl() const { return m_noteLbl; }
    ui::Label* numberLbl() const { return m_numberLbl; }

protected:
    void viewDidLoad() override;

private:
    QString m_orderId;
    // Only the answer to this screen's own request is shown: every print
    // screen hears every print answer.
    QPointer<ui::ImageView> m_qrCodeIV;
    QPointer<ui::Label> m_noteLbl;
    QPointer<ui::Label> m_numberLbl;
};
