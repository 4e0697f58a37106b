#include "UI/Mainland/Search/TRVWaybillDetailViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"
#include "Common/TRVOptionalText.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillMemberInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailOutputUIData.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/TRVShareBarButton.h"
#include "UI/Common/WaybillRoute/TRVEvaluateBar.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Mainland/Search/TRVWaybillDetailRules.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"
#include "Scheduler.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailMemoEditViewController.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"

namespace {

using TRVOptionalText::text;

QWidget* whiteView(QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Qt::white);
    view->setPalette(palette);
    return view;
}

} // namespace

TRVWaybillDetailViewController::TRVWaybillDetailViewController(const QString& waybillID, int waybillType,
                                                               QObject* parent)
    : TRVSearchWaybillDetailViewController(waybillID, waybillType, parent)
{
}

void TRVWaybillDetailViewController::viewDidLoad()
{
    TRVSearchWaybillDetailViewController::viewDidLoad();
    const int width = view()->width();

    // The expected delivery, under the header.
    QWidget* arriveRow = whiteView(nullptr);
    arriveRow->resize(width, 36);
    m_arriveDateTimeNameLabel = new ui::Label(arriveRow);
    m_arriveDateTimeNameLabel->setFont(ui::Font::system(14));
    m_arriveDateTimeNameLabel->setTextColor(QColor(118, 118, 118));
    m_arriveDateTimeNameLabel->setText(QStringLiteral("%1:").arg(TRVLocalizedString("预计送达")));
    m_arriveDateTimeNameLabel->setGeometry(15, 0, 80, 36);
    m_arriveDateTimeLabel = new ui::Label(arriveRow);
    m_arriveDateTimeLabel->setObjectName(QStringLiteral("arriveDateTimeLabel"));
    m_arriveDateTimeLabel->setFont(ui::Font::system(14));
    m_arriveDateTimeLabel->setTextColor(QColor(60, 60, 60));
    m_arriveDateTimeLabel->setGeometry(95, 0, width - 110, 36);
    setExtraHeaderView(arriveRow);

    // The memo editor, beside the memo field.
    m_memoButton = new ui::Button(ui::Button::Type::Custom, memoTextField()->parentWidget());
    m_memoButton->setObjectName(QStringLiteral("memoButton"));
    m_memoButton->setImage(ui::Image::named(QStringLiteral("memo_pen")));
    m_memoButton->setGeometry(memoTextField()->x() - 30, memoTextField()->y(), 30, memoTextField()->height());
    connect(m_memoButton, &ui::Button::clicked, this, &TRVWaybillDetailViewController::memoButtonTouched);
    // The number ends where the memo's pen begins.
    waybillNumLabel()->resize(m_memoButton->x() - waybillNumLabel()->x(), waybillNumLabel()->height());

    // The courier rating bar at the foot.
    m_evaluateBar = std::make_unique<TRVEvaluateBar>(view());
    m_evaluateButton = m_evaluateBar->button();
    connect(m_evaluateButton, &ui::Button::clicked, this, &TRVWaybillDetailViewController::evaluateButtonTouched);
    setEvaluateButtonEnbale(false);

    addShareBarButtonItem();
}

void TRVWaybillDetailViewController::addShareBarButtonItem()
{
    removeRightBarButton();
    navigationItem()->setRightItem(TRVShareBarButton::makeItem(m_shareButton));
    connect(m_shareButton, &ui::Button::clicked, this, &TRVWaybillDetailViewController::shareButtonTouched);
}

void TRVWaybillDetailViewController::viewWillAppear(bool animated)
{
    // The bar waits for the answer of the query this appearance sends.
    if (m_evaluateButton)
        setEvaluateButtonEnbale(false);
    TRVSearchWaybillDetailViewController::viewWillAppear(animated);
}

void TRVWaybillDetailViewController::searchWaybill()
{
    if (waybillID().isEmpty())
        return;
    showLoadingView(true);
    TRVWaybillPrivateDetailInputUIData input;
    input.setWaybillID(waybillID());
    answerTickets().hold(DCManager().getWaybillPrivateDetailWithData(&input));
}

void TRVWaybillDetailViewController::TRVDataController_GetWaybillPrivateDetailDidFinished(const TRVOutputUIData* data)
{
    const auto* answer = recordAs<TRVWaybillPrivateDetailOutputUIData>(data);
    const bool success = data && answer && data->isSuccess();
    // Every member detail hears every member detail: only the answer to a
    // query of this screen's is its own, and it ends the wait whatever it says.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    if (!success) {
        showFailureAlert(data, this, FailureAlertTag);
        return;
    }
    // A success is shown only when it names this screen's waybill.
    if (text(answer->waybillID()) != waybillID())
        return;
    m_arriveDateTimeLabel->setText(text(answer->exceptTime()));
    const bool delivered = text(answer->waybillStatus()) == QStringLiteral("4");
    setEvaluateButtonEnbale(TRVWaybillRouteRules::ratingEnabled(waybillType(), DCManager().isLogin(), answer->waybillStatus()));

    QList<int> tags{TRVWaybillDetailRules::RouteTabTag};
    if (waybillType() == 1 && text(answer->stubTag()) == QStringLiteral("1"))
        tags << TRVWaybillDetailRules::StubsTabTag;
    if (delivered)
        tags << TRVWaybillDetailRules::SignImageTabTag;
    showRouteAnswer({answer->waybillID(), answer->waybillStatus(), answer->sourceCityName(), answer->destCityName(),
                     answer->productType(), answer->router()},
                    tags);
    TRVWaybillQueryHistoryPersistentData::recordAnswer(text(answer->waybillID()),
                                                       platform::Scheduler::current().currentDateTime());
}

void TRVWaybillDetailViewController::setEvaluateButtonEnbale(bool enabled)
{
    m_evaluateEnabled = enabled;
    m_evaluateBar->setEnabled(enabled);
    // The bar stays at the foot, grey, while rating is off: the page ends above it either way.
    setBottomBarHeight(EvaluateBarHeight);
}

void TRVWaybillDetailViewController::evaluateButtonTouched()
{
    if (!DCManager().isLogin()) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return;
    }
    TRVCourierDetailItem item;
    item.setWaybillID(waybillID());
    item.setIsSendOut(waybillType() == 1);
    TRVPageUtility::pushViewController(new TRVReviewCourierViewController(item), this, true);
}

void TRVWaybillDetailViewController::memoButtonTouched()
{
    TRVPageUtility::pushViewController(new TRVSearchWaybillDetailMemoEditViewController(waybillID()), this, true);
}

// --- The signature picture comes for the member without an SMS code.

void TRVWaybillDetailViewController::showSignImageButtonTouched()
{
    const ui::Image picture = signImageView()->image();
    const bool held = !picture.isNull() && picture.size().width() > 0;
    // The page outlives a logout: asked then, the picture would fail unsent.
    if (!held && leadGuestToLogin())
        return;
    updateTabViewButtonStyleWithTag(TRVWaybillDetailRules::SignImageTabTag);
    if (held) {
        showSignImage(picture.image());
        return;
    }
    showLoadingView(true);
    TRVWaybillImageInputUIData input;
    input.setWaybillID(waybillID());
    input.setIsSendOut(false);
    answerTickets().hold(DCManager().getWaybillImageWithData(&input));
}

void TRVWaybillDetailViewController::TRVDataController_GetWaybillImageDidFinished(const TRVOutputUIData* data)
{
    // A picture names no waybill: only the answer this screen waits for is its own.
    if (!answerTickets().take(data))
        return;
    showLoadingView(false);
    const auto* answer = recordAs<TRVWaybillImageOutputUIData>(data);
    const QImage picture = answer && data->isSuccess() ? answer->picture() : QImage();
    if (!picture.isNull() && picture.width() > 0) {
        showSignImage(picture);
        return;
    }
    showFailureAlert(data, nullptr, 0);
}

// The public page's requests, which the member's detail never sends: it holds
// no ticket of theirs, so every such answer is another screen's and is left
// alone (the public page's own handlers would apply it).
void TRVWaybillDetailViewController::TRVDataController_SearchWaybillDetailDidFinished(const TRVOutputUIData*)
{
    // never this screen's ticket
}

void TRVWaybillDetailViewController::TRVDataController_GetCaptchaOfWaybillImageDidFinished(const TRVOutputUIData*)
{
    // never this screen's ticket
}

void TRVWaybillDetailViewController::TRVDataController_GetWaybillImageByCaptchaDidFinished(const TRVOutputUIData*)
{
    // never this screen's ticket
}

void TRVWaybillDetailViewController::TRVDataController_GetWaybillImageByHomeDidFinished(const TRVOutputUIData*)
{
    // never this screen's ticket
}

// --- Share

QString TRVWaybillDetailViewController::shareText() const
{
    QString lines;
    for (const TRVWaybillRouteItemOutputUIData& step : routeArray())
        lines += TRVWaybillRouteRules::shareLine(step) + QLatin1Char('\n');
    return TRVWaybillRouteRules::shareText(TRVLocalizedString("运单号"), waybillID(), lines);
}

void TRVWaybillDetailViewController::shareButtonTouched()
{
    if (waybillID().isEmpty() || routeArray().isEmpty())
        return;
    TRVShareBarButton::toggleSheet(m_shareSheet, view(), this);
}

QString TRVWaybillDetailViewController::shareComponentActionSheet(ShareComponentActionSheet* sheet, int type)
{
    Q_UNUSED(type);
    sheet->setBaseVC(this);
    return shareText();
}
