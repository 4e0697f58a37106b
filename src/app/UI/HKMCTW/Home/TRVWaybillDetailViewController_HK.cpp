/*
 * Asks for a waybill's private detail in Hong Kong and fits the answer into the shared route page.
 * The ticket of that query goes back to the base page, and its answer must pass takeRouteAnswer
 * before the reservation text and the picture row are touched. The row's button starts a second
 * query, for the picture, with tickets kept by this class. That answer ends either in a popover or
 * in a failure alert.
 */
#include "UI/HKMCTW/Home/TRVWaybillDetailViewController_HK.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"
#include "DataController/WaybillHK/TRVWaybillPrivateDetailInputUIData_HK.h"
#include "DataController/WaybillHK/TRVWaybillPrivateDetailOutputUIData_HK.h"
#include "UI/Common/Popup/TRVPopoverView.h"
#include "UI/HKMCTW/Home/SearchWaybill/TRVWaybillDetailRules_HK.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/Mainland/Search/TRVSearchWaybillImageView.h"

#include "controllers/Window.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

TRVWaybillDetailViewController_HK::TRVWaybillDetailViewController_HK(const QString& waybillID, int waybillType,
                                                                     QObject* parent)
    : TRVWaybillRouteViewController(waybillID, waybillType,
                                    {FailureAlertTag, AnsweredWaybillViewHeight, true, true}, parent)
{
}

void TRVWaybillDetailViewController_HK::viewDidLoad()
{
    TRVWaybillRouteViewController::viewDidLoad();
    const int width = view()->width();
    m_waybillMessageTextView = new ui::Label(waybillExtraView());
    m_waybillMessageTextView->setObjectName(QStringLiteral("waybillMessageTextView"));
    m_waybillMessageTextView->setFont(ui::Font::system(13));
    m_waybillMessageTextView->setTextColor(QColor(60, 60, 60));
    m_waybillMessageTextView->setNumberOfLines(0);
    m_waybillMessageTextView->setLineBreak(ui::Label::LineBreak::WordWrap);
    // The height stays 0 until an answer brings a text to measure.
    m_waybillMessageTextView->setGeometry(15, 0, width - 30, 0);

    m_signImageNameLabel = new ui::Label(middleRow());
    m_signImageNameLabel->setTextColor(QColor(118, 118, 118));
    m_signImageNameLabel->setText(QStringLiteral("%1:").arg(TRVLocalizedString("签收底单")));
    m_signImageNameLabel->setGeometry(15, 0, 100, SignImageRowHeight);
    m_signImageButton = new ui::Button(ui::Button::Type::Custom, middleRow());
    m_signImageButton->setObjectName(QStringLiteral("signImageButton"));
    m_signImageButton->setTitle(TRVLocalizedString("查看"));
    m_signImageButton->setTitleColor(QColor(51, 153, 255));
    // The button keeps the 15 point margin on the right: on a width of 320 it runs from 225 to
    // 305. It is 30 high and centred in the row of 44.
    m_signImageButton->setGeometry(width - 95, 7, 80, SignImageRowHeight - 14);
    connect(m_signImageButton, &ui::Button::clicked, this, &TRVWaybillDetailViewController_HK::showImageButtonTouched);
    // The row starts closed, and an accepted answer decides whether it opens.
    setSignImageHeight(0);
}

TRVAnswerTicket TRVWaybillDetailViewController_HK::sendQuery()
{
    TRVWaybillPrivateDetailInputUIData_HK input;
    input.setWaybillID(waybillID());
    return DCManager().HK_getWaybillPrivateDetailWithData(&input);
}

void TRVWaybillDetailViewController_HK::setSignImageHeight(int height)
{
    m_signImageHeight = height;
    setMiddleRowHeight(height);
}

void TRVWaybillDetailViewController_HK::TRVDataController_HK_GetWaybillPrivateDetailDidFinished(
    const TRVOutputUIData* data)
{
    const auto* answer = recordAs<TRVWaybillPrivateDetailOutputUIData_HK>(data);
    RouteAnswer route;
    // A record of another type leaves answer null, and a null route is then passed on. The lines
    // after the check read answer without testing it, so they rely on takeRouteAnswer returning
    // false for a null route.
    if (answer)
        route = {answer->waybillID(), answer->waybillStatus(), answer->router(), std::nullopt};
    if (!takeRouteAnswer(data, answer ? &route : nullptr))
        return;
    const std::optional<QString> message =
        TRVWaybillDetailRules_HK::reservationText(answer->reserveStatus(), answer->reserveSeekInfo());
    // No value and an empty text differ here: without a value the label and its height stay as an
    // earlier answer left them, while an empty text clears the label and sets the height to 0.
    if (message) {
        m_waybillMessageTextView->setText(*message);
        // Measured at the screen's width less both margins, 290 on a screen of 320, which matches
        // the label as long as the view is as wide as the screen.
        m_waybillMessageHeight = message->isEmpty() ? 0 : m_waybillMessageTextView->heightForWidth(TRVDeviceInfo::screenWidth() - 30);
        m_waybillMessageTextView->resize(m_waybillMessageTextView->width(), m_waybillMessageHeight);
    }
    // Computed from the fixed height each time, so a repeated answer does not add its text's
    // height twice.
    setWaybillViewHeight(AnsweredWaybillViewHeight + m_waybillMessageHeight);
    // The row opens for a waybill that has a picture to show.
    setSignImageHeight(TRVWaybillDetailRules_HK::hasSignaturePicture(answer->wqsImageTag()) ? SignImageRowHeight : 0);
}

// The picture is asked for as one the member sent, whichever side he is on.
void TRVWaybillDetailViewController_HK::showImageButtonTouched()
{
    if (waybillID().isEmpty())
        return;
    showLoadingView(true);
    TRVWaybillImageInputUIData input;
    input.setWaybillID(waybillID());
    input.setIsSendOut(true);
    // Tickets of earlier taps are dropped before the new one is held, so the picture of an older
    // request is not taken for this one.
    m_pictureTickets.clear();
    m_pictureTickets.hold(DCManager().getWaybillImageWithData(&input));
}

void TRVWaybillDetailViewController_HK::TRVDataController_GetWaybillImageDidFinished(const TRVOutputUIData* data)
{
    // An answer that is not held here returns before the loading view is hidden, since the awaited
    // one may still be under way.
    if (!m_pictureTickets.take(data))
        return;
    showLoadingView(false);
    const auto* answer = recordAs<TRVWaybillImageOutputUIData>(data);
    if (!answer || !data->isSuccess()) {
        showFailureAlert(data, nullptr, 0);
        return;
    }
    TRVSearchWaybillImageView* pictureView = TRVSearchWaybillImageView::waybillImageView();
    pictureView->setObjectName(QStringLiteral("signaturePictureView"));
    pictureView->resize(320, 179);
    pictureView->setImage(ui::Image(answer->picture()));
    // m_popover is a QPointer, so signaturePopover() gives null once the popover has been deleted.
    m_popover = new TRVPopoverView(pictureView);
    m_popover->setHorizontalAlignment(1);
    m_popover->setVorizontalAlignment(1);
    m_popover->setCornerRadius(5);
    // Over the whole window (a detail a push presented lies above the root
    // screen's view), and the detail's: the receipt goes when the detail goes.
    raiseOverlay(m_popover);
}

TRVBaseViewController* TRVWaybillDetailViewController_HK::courierRatingScreen(const TRVCourierDetailItem& item)
{
    return new TRVReviewCourierViewController_HMT(item);
}
