/*
 * Shows the QR code for printing one order at a terminal. Loading the view builds the picture area
 * and two text lines, then sends a single request for the order's print details. The answer
 * handler accepts only the answer to that request and shows either the picture or a message. The
 * order number must be set before the view loads, as it is read only then.
 */
#include "UI/Mainland/Send/TRVPrintQRCodeViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVSelfTerminalsPrintDetailOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillDocumentInputUIData.h"

#include "UI/Common/Base/TRVMessageAlert.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"

void TRVPrintQRCodeViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    showLoadingView(false);
    setTitle(TRVLocalizedString("打印二维码"));
    const int width = view()->width();
    constexpr int kSide = 220;

    m_qrCodeIV = new ui::ImageView(view());
    m_qrCodeIV->setObjectName(QStringLiteral("qrCodeIV"));
    m_qrCodeIV->setContentMode(ui::ImageView::ContentMode::AspectFit);
    m_qrCodeIV->setGeometry((width - kSide) / 2, 40, kSide, kSide);
    m_noteLbl = new ui::Label(view());
    m_noteLbl->setObjectName(QStringLiteral("noteLbl"));
    m_noteLbl->setFont(ui::Font::system(14));
    m_noteLbl->setTextColor(QColor(109, 109, 114));
    m_noteLbl->setTextAlignment(Qt::AlignCenter);
    m_noteLbl->setNumberOfLines(0);
    // The note starts 20 under the picture, at 40 + 220 + 20 = 280, and ends at 320; the number
    // follows at 326.
    m_noteLbl->setGeometry(20, 40 + kSide + 20, width - 40, 40);
    m_numberLbl = new ui::Label(view());
    m_numberLbl->setObjectName(QStringLiteral("numberLbl"));
    m_numberLbl->setFont(ui::Font::system(15));
    m_numberLbl->setTextAlignment(Qt::AlignCenter);
    m_numberLbl->setGeometry(20, 40 + kSide + 66, width - 40, 24);

    m_noteLbl->setText(TRVLocalizedString("智能终端扫一扫上面的二维码，自助打印"));
    // Looked up before the number goes in: the table knows the line, not the number.
    m_numberLbl->setText(TRVLocalizedString("打印单号：%1").arg(m_orderId));

    // Listening starts before the request goes out, so its answer cannot come unheard.
    registDataControllerListener();
    TRVSelfTerminalsPrintDetailInputUIData input;
    input.setOrderID(m_orderId);
    // Holding the request's ticket is what lets the answer handler recognise its own answer.
    answerTickets().hold(DCManager().getSelfTerminalsPrintDetailWithData(&input));
}

void TRVPrintQRCodeViewController::TRVDataController_GetSelfTerminalsPrintDetailDidFinished(const TRVOutputUIData* data)
{
    // Another order's print screen hears this answer too: only its own request's is this screen's.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* answer = recordAs<TRVSelfTerminalsPrintDetailOutputUIData>(data);
    if (data->isSuccess()) {
        const QImage picture = answer ? answer->picture() : QImage();
        // A successful answer without a usable picture leaves the picture area as it is and raises
        // no message.
        if (!picture.isNull())
            m_qrCodeIV->setImage(ui::Image(picture));
        return;
    }
    TRVMessageAlert::showMessageOf(this, *data);
}
