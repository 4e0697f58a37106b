/*
 * Drives the order form: a table of sections and rows whose shape depends on the sender's area,
 * the login state and the chosen options. Picking a sender looks up the area's records, derives
 * the capabilities from them, and these decide the layout, the footer and the default shipper
 * choice. Rows are computed anew whenever the table asks, but the footer is built once, so code
 * that changes the capabilities must rebuild it and reload the table. Server answers are matched
 * against tickets held when the request was made, so another form's answer is ignored. The popups,
 * the goods screen and the result screen are created once when the view loads, and report back
 * through delegate methods.
 */
#include "UI/Mainland/Home/TRVFillOrderViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Address/DataModel/Persistence/TRVThreeInOnePersistentData.h"
#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVBookSendTimeListOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemOutputUIData.h"
#include "DataController/Order/DataModel/UI/TRVOrderRequestInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Home/FillOrder/InsuranceRulesViewController.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderCompanions.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderFormSupport.h"
#include "UI/Mainland/Home/FillOrder/TRVSpiteOrderVerifyViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "core/LayoutOnResize.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"
#include "overlays/Overlay.h"
#include "table/TableView.h"
#include "text/Keyboard.h"

#include <utility>

using namespace TRVFillOrderRules;
using TRVFillOrderForm::textOf;

namespace {

// Used both as the strip's height and as its hidden offset: at y = -60 it lies just above the
// view.
constexpr int kFillOrderToolsHeight = 60;

// The marks are filled by position, so the order of the four values must match the order of the
// members in ThreeInOneMarks.
TRVFillOrderRules::ThreeInOneMarks fillOrderMarksOf(const TRVThreeInOnePersistentData& row)
{
    return {row.e_Order(), row.self_Order(), row.linshe_Order(), row.key_word()};
}

// Keeps "no record for this area" apart from a record whose marks are empty, so that
// capabilities() can tell the two apart.
std::optional<TRVFillOrderRules::ThreeInOneMarks> fillOrderMarksOf(const std::optional<TRVThreeInOnePersistentData>& row)
{
    if (!row)
        return std::nullopt;
    return fillOrderMarksOf(*row);
}

} // namespace

TRVFillOrderViewController::TRVFillOrderViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
    // An order sent for the member who left is nobody's to wait for; the
    // repeat-order check's "提交", held while its order was on its way, is
    // given back as its answer would have.
    m_submissionTickets.onMemberWaitsEnded([this] {
        showLoadingView(false);
        if (m_spiteVC)
            m_spiteVC->enableSubmit();
    });
}

TRVFillOrderViewController::~TRVFillOrderViewController()
{
    // The timer and the notification observer both call back into this object, so they are ended
    // before it goes.
    m_countDownTimer.stop();
    resignKeyboardListener();
    resignDataControllerListener();
    platform::NotificationCenter::defaultCenter().removeObserver(
        this, TRVAddressBookDetailViewController::pickUpFirstCreatedAddressBookNotification());
    // The companion screens are the form's children and go with it.
}

// --- Entry --------------------------------------------------------------------------------

void TRVFillOrderViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    QWidget* root = view();
    m_fillOrderTV = new ui::TableView(ui::TableView::Style::Plain, root);
    m_fillOrderTV->setObjectName(QStringLiteral("fillOrderTV"));
    m_fillOrderTV->setGeometry(root->rect());
    // The form keeps to its view as the view takes its place under the bar,
    // so that it scrolls to its foot: 提交订单 was left below the window.
    ui::layoutOnResize(root, [this] {
        m_fillOrderTV->setGeometry(0, 0, view()->width(), view()->height() - m_keyboardHeight);
    });
    m_fillOrderTV->setDataSource(this);
    m_fillOrderTV->setDelegate(this);
    // Positions without an identifier are left out. The position is captured by value, since the
    // cell is made long after this loop has ended.
    for (int position = 0; position < TRVFillOrderCells::Count; ++position) {
        const QString identifier = TRVFillOrderCells::identifierAt(position);
        if (!identifier.isEmpty())
            m_fillOrderTV->registerCell(identifier, [position] { return TRVFillOrderCells::cellAt(position); });
    }

    // Has to come after the table is made, because it installs the footer there, and before the
    // reload below, because the layout and submitType() rely on the objects it creates.
    initRequireData();
    setTitle(TRVLocalizedString("我要寄件"));
    m_isShowToolsView = false;
    m_bookTime = TRVLocalizedString("马上寄出");
    addRightBarButton(std::nullopt, this, [this] { buttonAction_HiddenOrShowToolsView(); },
                      QStringLiteral("fill_order_tool_down"), QStringLiteral("fill_order_tool_down"));

    // Starts hidden above the top edge; moveToolsView() slides it to y = 0.
    m_toolsView = new ui::View(QRect(0, -kFillOrderToolsHeight, root->width(), kFillOrderToolsHeight), root);
    m_toolsView->setObjectName(QStringLiteral("toolsView"));
    static_cast<ui::View*>(m_toolsView)->setBackgroundColor(QColor(41, 47, 60));
    // Each button is 90 wide. Placed at 10, 115 and 220 they end at 100, 205 and 310, which leaves
    // gaps of 15 and a margin of 10 on a 320-wide view.
    const auto toolButton = [this](const QString& name, const QString& title, int x, void (TRVFillOrderViewController::*action)()) {
        auto* button = new ui::Button(ui::Button::Type::Custom, m_toolsView);
        button->setObjectName(name);
        button->setGeometry(x, 10, 90, 40);
        button->setTitle(title);
        button->setTitleColor(Qt::white);
        button->setFont(ui::Font::system(14));
        connect(button, &ui::Button::clicked, this, [this, action] { (this->*action)(); });
        return button;
    };
    m_freightBtn = toolButton(QStringLiteral("freightBtn"), TRVLocalizedString("运费查询"), 10,
                              &TRVFillOrderViewController::goToFreightPage);
    m_forbiddenBtn = toolButton(QStringLiteral("forbiddenBtn"), TRVLocalizedString("禁寄品"), 115,
                                &TRVFillOrderViewController::goToForbiddenPage);
    m_rangeBtn = toolButton(QStringLiteral("rangeBtn"), TRVLocalizedString("服务范围"), 220,
                            &TRVFillOrderViewController::goToRangePage);
    // The strip goes above the table first, then the first-run overlay above the strip, so the
    // overlay still covers everything.
    m_toolsView->raise();
    if (m_transparentView)
        m_transparentView->raise();
    // The booking strip was first drawn before its text was set.
    m_fillOrderTV->reloadData();
}

void TRVFillOrderViewController::initRequireData()
{
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    if (store.m_isFirstLoad())
        showFirstLoadOverlay();
    registKeyboardListener();
    registDataControllerListener();
    // The area records are fetched only when the store holds none. Until they arrive, the lookups
    // in eOrderInfo() have nothing to find.
    if (store.getAllThreeInOneCityInfo().isEmpty())
        answerTickets().hold(TRVDataControllerManager::getInstance().getThreeInOneCities());
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVAddressBookDetailViewController::pickUpFirstCreatedAddressBookNotification(),
        [this](const platform::Notification& notification) {
            // A notification that carries some other kind of object is ignored.
            if (notification.object.canConvert<TRVAddressBookItemOutputUIData>())
                refreshTableView(notification.object.value<TRVAddressBookItemOutputUIData>());
        });
    m_heightOfFooter = 54;
    m_capabilities = {};
    m_payMethodType = SenderCash;
    m_secondsCountDown = kCountdownSeconds;

    // Children of the form: a container they are shown in only lets them go,
    // so they live as long as the form and keep what was typed into them.
    m_successVC = new SubmitSuccessViewController(this);
    // Stands until eOrderInfo() finds out whether the sender's area offers a choice.
    m_successVC->setSubmitType(NoShipperChoice);
    m_insuranceRulesVC = new InsuranceRulesViewController(this);
    m_insuranceRulesVC->setDelegate(this);
    m_spiteVC = new TRVSpiteOrderVerifyViewController(this);
    m_spiteVC->setDelegate(this);
    m_goodsVC = TRVGoodsDetailViewController::createDetail();
    m_goodsVC->setParent(this);
    m_goodsVC->setDelegate(this);
    m_dateArr.clear();
    m_timeArr.clear();

    // The order matters here. Presetting the sender writes the shipper choice into m_successVC, so
    // that must exist already, and the footer comes last because its layout depends on the
    // capabilities the sender brings.
    presetSender();
    fillOrderFooterView();
}

// The member's sender of choice (default, else last used), when a member is logged in.
void TRVFillOrderViewController::presetSender()
{
    if (!TRVDataControllerManager::getInstance().isLogin())
        return;
    // May find no address at all. The form then keeps its empty capabilities, and
    // requestBookTimes() returns without asking.
    m_senderAddressBook = TRVDataControllerManager::getInstance().bestMatchAddressBookAddressBook();
    if (m_senderAddressBook)
        eOrderInfo(textOf(m_senderAddressBook->cityID()), textOf(m_senderAddressBook->countyID()),
                   textOf(m_senderAddressBook->provinceID()), textOf(m_senderAddressBook->address()));
    requestBookTimes();
}

void TRVFillOrderViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    // The next member's sender is preset once someone is logged in, not used
    // up on an appearance to nobody.
    if (!m_presetOnAppear || !DCManager().isLogin())
        return;
    m_presetOnAppear = false;
    // A sender picked since the member changed is kept rather than overwritten by the preset.
    if (m_senderAddressBook)
        return;
    presetSender();
    fillOrderFooterView();
    m_fillOrderTV->reloadData();
    judgeTextIsNull();
}

// Drops what belonged to the former member: both addresses, the monthly card number, and the
// booking times with the chosen one. The new member's sender is not looked up here but at the next
// appearance with someone logged in, which m_presetOnAppear marks.
void TRVFillOrderViewController::memberDidChange()
{
    m_senderAddressBook.reset();
    m_receiverAddressBook.reset();
    m_texts.remove(TRVFillOrderCells::MonthlyCard);
    m_dateArr.clear();
    m_timeArr.clear();
    m_isCanBook = false;
    m_bookTime = TRVLocalizedString("马上寄出");
    m_presetOnAppear = true;
    // The popups and the result screen are created while the view loads, so before that there is
    // nothing more to reset.
    if (!isViewLoaded())
        return;
    if (m_bookTimeSheet)
        m_bookTimeSheet->deleteLater();
    // Cleared at once, because the sheet is only scheduled for deletion and selectBookTime() must
    // not open it in the meantime.
    m_bookTimeSheet = nullptr;
    // The repeat-order check asked for the last sender's mobile.
    if (m_spiteVC->isViewLoaded() && m_spiteVC->view()->isVisible()) {
        m_spiteVC->captchaTF()->setText(QString());
        dismissPopup(ui::PopupAnimation::Fade);
    }
    // Emptied before the footer is rebuilt, since the footer reads them to decide whether to show
    // the terms.
    m_capabilities = {};
    shipperTypeDefaultStatus();
    m_successVC->setSubmitType(NoShipperChoice);
    fillOrderFooterView();
    m_fillOrderTV->reloadData();
    judgeTextIsNull();
}

void TRVFillOrderViewController::showFirstLoadOverlay()
{
    auto* picture = new ui::ImageView(ui::Image::named(QStringLiteral("mask_view_note")));
    auto* overlay = new ui::Overlay(picture);
    overlay->setObjectName(QStringLiteral("transparentView"));
    // The dimming is int(178.5) = 178 out of 255, about 70 percent opaque.
    overlay->setDimColor(QColor(0, 0, 0, int(255 * 0.7)));
    overlay->setClosesOnTapOutside(true);
    overlay->showIn(view());
    picture->setGeometry(20, 140, overlay->width() - 20, 200);
    overlay->setContentOrigin(QPoint(20, 140));
    // The flag is cleared on closing, not on showing, so the picture comes back at the next start
    // if it was never dismissed.
    connect(overlay, &ui::Overlay::closed, this, [] { TRVPersistentManager::getInstance().setM_isFirstLoad(false); });
    m_transparentView = overlay;
}

// Asks nothing without a sender or when the sender has no city. The answer arrives in
// TRVDataController_GetBookSendTimeListDidFinished(), which builds the sheet.
void TRVFillOrderViewController::requestBookTimes()
{
    if (!m_senderAddressBook)
        return;
    const QString city = textOf(m_senderAddressBook->cityID());
    if (city.isEmpty())
        return;
    TRVBookSendTimeListInputUIData request;
    request.setCityID(city);
    // The times of the sender chosen last are the ones offered.
    m_bookTimeTickets.clear();
    m_bookTimeTickets.hold(TRVDataControllerManager::getInstance().getBookSendTimeListWithData(&request));
}

// --- Layout -------------------------------------------------------------------------------

bool TRVFillOrderViewController::isShipperTypeLayout() const
{
    // Computed on each call rather than stored, so the rows follow the capabilities on the next
    // reload. The footer does not: after a change, call fillOrderFooterView() as well.
    return usesShipperTypeLayout(m_capabilities, TRVDataControllerManager::getInstance().eOrderStatus());
}

QList<Section> TRVFillOrderViewController::sectionList() const
{
    return sections(isShipperTypeLayout(), TRVDataControllerManager::getInstance().isLogin());
}

// An index outside the current sections gives no rows. With three sections, both -1 and 3 return
// an empty list, which matters because the number of sections depends on layout and login.
QList<Row> TRVFillOrderViewController::rowsOf(int section) const
{
    const QList<Section> all = sectionList();
    if (section < 0 || section >= all.size())
        return {};
    return rows(all[section], isShipperTypeLayout(), m_monthlyCardRow);
}

// The choice is stored in the result screen only, so the two can never disagree. It can be read
// once initRequireData() has made that screen.
unsigned TRVFillOrderViewController::submitType() const { return m_successVC->submitType(); }


// Makes a completely new footer, so m_submitBtn and m_termsCBV point to new widgets after each
// call. Do not keep the old pointers across it.
void TRVFillOrderViewController::fillOrderFooterView()
{
    const int width = m_fillOrderTV ? m_fillOrderTV->width() : 320;
    const bool shipper = isShipperTypeLayout();
    // The heights leave 10 below the button in both layouts: with the terms it ends at 35 + 40 =
    // 75 of 85, without them at 10 + 40 = 50 of 60.
    auto* footer = new ui::View(QRect(-1, 0, width + 1, shipper ? 85 : 60), nullptr);
    footer->setBorder(0.25, QColor(200, 199, 204));
    // The previous check box belonged to the old footer. Null means this layout has no terms to
    // agree to.
    m_termsCBV = nullptr;
    if (shipper) {
        m_termsCBV = new ui::CheckBox(TRVLocalizedString("我同意"), footer);
        m_termsCBV->setObjectName(QStringLiteral("termsCBV"));
        m_termsCBV->setGeometry(15, 4, 80, 20);
        // Agreeing to the terms is one of the things that can change whether the order may be
        // submitted, so the button is judged again.
        connect(m_termsCBV, &ui::CheckBox::stateChanged, this, [this] { judgeTextIsNull(); });
        auto* terms = new ui::Button(ui::Button::Type::System, footer);
        terms->setObjectName(QStringLiteral("termsButton"));
        terms->setGeometry(90, 4, 140, 20);
        terms->setFont(ui::Font::system(12));
        terms->setTitle(TRVLocalizedString("《快件运单契约条款》"));
        connect(terms, &ui::Button::clicked, this, [this] { buttonAction_Terms(); });
    }
    m_submitBtn = new ui::Button(ui::Button::Type::Custom, footer);
    m_submitBtn->setObjectName(QStringLiteral("submitBtn"));
    m_submitBtn->setGeometry(15, shipper ? 35 : 10, 290, 40);
    m_submitBtn->setCornerRadius(5);
    m_submitBtn->setFont(ui::Font::system(15));
    m_submitBtn->setTitle(TRVLocalizedString("提交订单"));
    m_submitBtn->setTitleColor(Qt::white);
    m_submitBtn->setTitleColor(Qt::white, ui::Button::State::Disabled);
    // Drawn disabled first; judgeTextIsNull() at the end decides whether it may be used.
    TRVAccountFormViews::paint(m_submitBtn, false, TRVFillOrderCell::red());
    connect(m_submitBtn, &ui::Button::clicked, this, [this] { buttonAction_Submit(); });
    if (m_fillOrderTV)
        m_fillOrderTV->setTableFooterView(footer);
    else
        delete footer;
    judgeTextIsNull();
}

// --- Addresses ----------------------------------------------------------------------------

void TRVFillOrderViewController::AddressBookViewController(class TRVAddressBookViewController*,
                                                           const TRVAddressBookItemOutputUIData& item)
{
    refreshTableView(item);
}

// Single entry for a picked address, whether from the address book or from the notification about
// a newly created one. m_selectedSection says whose it is: 0 for the sender, anything else for the
// receiver. It therefore has to be set before the address book is opened.
void TRVFillOrderViewController::refreshTableView(const TRVAddressBookItemOutputUIData& entry)
{
    endEditing();
    if (m_selectedSection == 0) {
        m_senderAddressBook = entry;
        eOrderInfo(textOf(entry.cityID()), textOf(entry.countyID()), textOf(entry.provinceID()), textOf(entry.address()));
        // A new sender can switch the layout, and the footer does not follow by itself.
        fillOrderFooterView();
        // Without a login the form has its own mobile row. It takes over the sender's number only
        // for phone type "M"; for another type the row is emptied, so the former sender's number
        // does not stay behind.
        if (!TRVDataControllerManager::getInstance().isLogin() && m_mobileCell) {
            m_mobileCell->contentTF->setText(textOf(entry.phoneType()) == QLatin1String("M") ? textOf(entry.mobile())
                                                                                            : QString());
        }
        // The mobile was just set from code, so the code button has to be matched to it here.
        paintCaptchaButton();
    } else {
        m_receiverAddressBook = entry;
    }
    judgeTextIsNull();
    requestBookTimes();
    m_fillOrderTV->reloadData();
    judgeTextIsNull();
}

void TRVFillOrderViewController::paintCaptchaButton()
{
    if (!m_msgCaptchaCell)
        return;
    // A count equal to the full value means that no countdown is running. Whatever ends the
    // countdown must therefore restore that value, or the button stays locked.
    const bool usable = m_mobileCell && !m_mobileCell->contentTF->text().isEmpty() &&
                        m_secondsCountDown == kCountdownSeconds;
    TRVAccountFormViews::paint(m_msgCaptchaCell->captchaBtn, usable, TRVFillOrderCell::red());
}

// --- Options ------------------------------------------------------------------------------

void TRVFillOrderViewController::eOrderInfo(const QString& cityID, const QString& countyID, const QString&,
                                            const QString& address)
{
    // Payment and the monthly card row go back to their defaults first, since what was chosen for
    // the old area may not be offered in the new one.
    shipperTypeDefaultStatus();
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    QList<ThreeInOneMarks> keywords;
    for (const TRVThreeInOnePersistentData& row : store.getRecordByCountyIdAndCodeTypeD(countyID))
        keywords << fillOrderMarksOf(row);
    // Three lookups feed the result: all keyword rows of the county, one row for the county and
    // one for the city. The last two may be missing. The address is passed along to be compared
    // with the keywords.
    m_capabilities = capabilities(address, keywords, fillOrderMarksOf(store.getRecordByCountyIdAndCodeType(countyID)),
                                  fillOrderMarksOf(store.getRecordByCityIdAndCodeType(cityID)), TRVDataControllerManager::getInstance().eOrderStatus());
    // Courier pick-up is the preselected option where the area takes electronic orders; elsewhere
    // no shipper choice exists.
    m_successVC->setSubmitType(m_capabilities.eOrder ? CourierPickUp : NoShipperChoice);
    if (m_fillOrderTV)
        m_fillOrderTV->reloadData();
}

// Only sets the flag that rowsOf() reads, so the row appears or goes at the next reload, which the
// callers do themselves.
void TRVFillOrderViewController::setMonthlyCardRow(bool present)
{
    m_monthlyCardRow = present;
}

// Resets what depends on the shipper choice, but neither the choice itself nor the table. Callers
// set the choice afterwards and reload.
void TRVFillOrderViewController::shipperTypeDefaultStatus()
{
    paymentDefaultStatus();
    m_heightOfFooter = 54;
    setMonthlyCardRow(false);
}

void TRVFillOrderViewController::paymentDefaultStatus() { m_payMethodType = SenderCash; }

// Option 1 is courier pick-up, 2 is terminal print, and any other value is store drop-off. The
// payment is reset on each tap, so a monthly settlement picked earlier has to be picked again.
void TRVFillOrderViewController::buttonAction_ShipperTypeBtn(int option)
{
    shipperTypeDefaultStatus();
    if (option == 1) {
        m_successVC->setSubmitType(CourierPickUp);
    } else {
        // Overrides the 54 that shipperTypeDefaultStatus() has just set, so it must come after
        // that call.
        m_heightOfFooter = 1;
        m_successVC->setSubmitType(option == 2 ? TerminalPrint : StoreDropOff);
    }
    m_fillOrderTV->reloadData();
    judgeTextIsNull();
}

void TRVFillOrderViewController::buttonAction_PaymentBtn(int option)
{
    m_payMethodType = option;
    setMonthlyCardRow(option == MonthlySettlement);
    // The cards are requested only for monthly settlement; the answer fills in the default card.
    if (option == MonthlySettlement)
        m_cardTickets.hold(TRVDataControllerManager::getInstance().getCardList());
    m_fillOrderTV->reloadData();
    judgeTextIsNull();
}

void TRVFillOrderViewController::buttonAction_ShipperTypeInstructions()
{
    endEditing();
    const unsigned type = submitType();
    if (type != TerminalPrint && type != StoreDropOff)
        return;
    // One rules popup serves several texts, so the type is set before each showing: 0 insurance, 1
    // terminal print, 2 store drop-off, 3 the waybill terms. Courier pick-up has no instructions
    // and returned above.
    m_insuranceRulesVC->setInfoType(type == StoreDropOff ? 2 : 1);
    presentPopup(m_insuranceRulesVC, ui::PopupAnimation::SlideFromBottom);
}

void TRVFillOrderViewController::buttonAction_InsuranceRules()
{
    endEditing();
    m_insuranceRulesVC->setInfoType(0);
    presentPopup(m_insuranceRulesVC, ui::PopupAnimation::SlideFromBottom);
}

void TRVFillOrderViewController::buttonAction_Terms()
{
    m_insuranceRulesVC->setInfoType(3);
    presentPopup(m_insuranceRulesVC, ui::PopupAnimation::SlideFromBottom);
}

void TRVFillOrderViewController::TRVDataController_GetCardListDidFinished(const TRVOutputUIData* data)
{
    if (!m_cardTickets.take(data))
        return; // the card list of another screen
    const auto* list = recordAs<TRVCardListOutputUIData>(data);
    if (!list || !list->isSuccess())
        return;
    // The first card marked "1" wins and the loop ends there. If none is marked, the number
    // already in the row stays.
    for (const TRVCardItemOutputUIData& card : list->results()) {
        if (textOf(card.isDefault()) == QLatin1String("1")) {
            // The number is kept in m_texts as well as in the cell, because the monthly card cell
            // may not exist yet when the answer arrives.
            m_texts.insert(TRVFillOrderCells::MonthlyCard, textOf(card.cardNumber()));
            if (m_monthlyCardCell)
                m_monthlyCardCell->contentTF->setText(textOf(card.cardNumber()));
            break;
        }
    }
    m_fillOrderTV->reloadData();
    // Written once more after the reload, so a cell that exists only now also shows the number.
    if (m_monthlyCardCell && m_texts.contains(TRVFillOrderCells::MonthlyCard))
        m_monthlyCardCell->contentTF->setText(m_texts.value(TRVFillOrderCells::MonthlyCard));
    judgeTextIsNull();
}

// A card the user picks replaces the number in both places, the stored text and the cell, so that
// they stay equal.
void TRVFillOrderViewController::myCardViewController(TRVMyCardViewController*, const TRVCardItemOutputUIData& card)
{
    m_texts.insert(TRVFillOrderCells::MonthlyCard, textOf(card.cardNumber()));
    if (m_monthlyCardCell)
        m_monthlyCardCell->contentTF->setText(textOf(card.cardNumber()));
    judgeTextIsNull();
}

// --- Goods, booking, tools ----------------------------------------------------------------

void TRVFillOrderViewController::buttonAction_AttachmentBtn()
{
    if (m_goodsVC)
        TRVPageUtility::pushViewController(m_goodsVC, this, true);
}

void TRVFillOrderViewController::goodsDetailViewController(TRVGoodsDetailViewController*, int contentLength,
                                                           int selectImageCount)
{
    m_lenghtOfContent = contentLength;
    m_numberOfImages = selectImageCount;
    m_fillOrderTV->reloadData();
}

// Cancelling counts as no text and no photos, even if an earlier visit had reported some.
void TRVFillOrderViewController::goodsDetailViewControllerDidCancel(TRVGoodsDetailViewController*)
{
    m_lenghtOfContent = 0;
    m_numberOfImages = 0;
    m_fillOrderTV->reloadData();
}

void TRVFillOrderViewController::TRVDataController_GetBookSendTimeListDidFinished(const TRVOutputUIData* data)
{
    if (!m_bookTimeTickets.take(data))
        return; // another form's times, or an earlier sender's
    const auto* list = recordAs<TRVBookSendTimeListOutputUIData>(data);
    if (!list)
        return;
    if (!list->isSuccess()) {
        TRVMessageAlert::showFailureOf(this, list);
        return;
    }
    // The two lists run in parallel: the times at index i belong to the date at index i. Both are
    // cleared and filled together to keep it so.
    m_dateArr.clear();
    m_timeArr.clear();
    for (const TRVBookSendTimeItemOutputUIData& day : list->bookTimeList()) {
        m_dateArr << textOf(day.date());
        QStringList slots;
        // A day without times still adds an empty list, otherwise the times of all later days
        // would move up by one date.
        for (const QVariant& slot : day.timeList().value_or(QVariantList()))
            slots << slot.toString();
        m_timeArr << slots;
    }
    // The sheet of an earlier answer gives way to the new one.
    if (m_bookTimeSheet)
        m_bookTimeSheet->deleteLater();
    // The sheet is handed the form as well, and the choice comes back through
    // selectedBookDateAndTimeFinished().
    m_bookTimeSheet = BookTimeActionSheet::offering(view(), m_dateArr, m_timeArr, this);
}

// The cities are the form's when it asked for them, or when the start-up's
// own fetch (which names no request) brings them; another form's are not.
void TRVFillOrderViewController::TRVDataController_GetThreeInOneCitiesDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().takeOrUnasked(data))
        return;
    m_fillOrderTV->reloadData();
}

void TRVFillOrderViewController::selectBookTime()
{
    endEditing();
    // There is no sheet until the times have arrived, so an early tap only closes the keyboard.
    if (m_bookTimeSheet)
        m_bookTimeSheet->animationOfSelf();
}

// An empty choice means sending at once: the booking flag goes off and the row shows "马上寄出" again.
void TRVFillOrderViewController::selectedBookDateAndTimeFinished(const QString& chosen)
{
    m_isCanBook = !chosen.isEmpty();
    m_bookTime = m_isCanBook ? chosen : TRVLocalizedString("马上寄出");
    m_fillOrderTV->reloadData();
}

// The flag and the position change only together here, so the bar button can toggle from the flag
// alone.
void TRVFillOrderViewController::moveToolsView(bool shown)
{
    m_isShowToolsView = shown;
    m_toolsView->setGeometry(0, shown ? 0 : -kFillOrderToolsHeight, view()->width(), kFillOrderToolsHeight);
    m_toolsView->raise();
}

void TRVFillOrderViewController::buttonAction_HiddenOrShowToolsView() { moveToolsView(!m_isShowToolsView); }

void TRVFillOrderViewController::pushCompanion(TRVBaseViewController* screen)
{
    // The strip is closed before leaving, so it is not found open on return. A null screen still
    // closes it but opens nothing.
    moveToolsView(false);
    if (screen)
        TRVPageUtility::pushViewController(screen, this, true);
}

void TRVFillOrderViewController::goToFreightPage() { pushCompanion(TRVFillOrderCompanions::makeFreightScreen()); }

void TRVFillOrderViewController::goToRangePage() { pushCompanion(TRVFillOrderCompanions::makeRangeScreen()); }

void TRVFillOrderViewController::goToForbiddenPage() { pushCompanion(TRVFillOrderCompanions::makeForbiddenScreen()); }

void TRVFillOrderViewController::keyboardWillShow(const platform::Notification& notification)
{
    const QRect end = notification.userInfo.value(ui::Keyboard::FrameEndKey).toRect();
    // Remembered because the resize handler set in viewDidLoad() subtracts it too; otherwise a
    // resize would push the table back under the keyboard. A view 568 high with a keyboard of 216
    // leaves the table 352.
    m_keyboardHeight = end.height();
    m_fillOrderTV->setGeometry(0, 0, view()->width(), view()->height() - m_keyboardHeight);
}

void TRVFillOrderViewController::keyboardWillHide(const platform::Notification&)
{
    m_keyboardHeight = 0;
    m_fillOrderTV->setGeometry(0, 0, view()->width(), view()->height());
}

// --- Popups -------------------------------------------------------------------------------

void TRVFillOrderViewController::cancelButtonClicked(ui::ViewController* popup)
{
    // Only the repeat-order check has something to clear: its error line and code must not greet
    // the user the next time it is shown.
    if (popup == m_spiteVC) {
        m_spiteVC->errorLbl()->hide();
        m_spiteVC->errorLbl()->setText(QString());
        m_spiteVC->captchaTF()->setText(QString());
    }
    dismissPopup(ui::PopupAnimation::SlideFromBottom);
}

// Takes the code popup for granted and ignores the argument. The old error is removed first, so
// that a message shown afterwards belongs to this attempt.
void TRVFillOrderViewController::submitButtonClicked(ui::ViewController*)
{
    m_spiteVC->errorLbl()->hide();
    m_spiteVC->errorLbl()->setText(QString());
    orderDataForSubmit();
}

void TRVFillOrderViewController::SuccessViewController(SubmitSuccessViewController* screen, int page)
{
    // The result screen leaves before anything new is pushed, so going back from the details leads
    // to the form and not to the result.
    if (ui::NavigationController* navigation = screen->navigationController())
        TRVPageUtility::popViewController(navigation, true);
    // Page 2 opens the mainland details, region 0; other pages end at the form. The order number
    // can still be read after the pop because the result screen is a child of the form and lives
    // on.
    if (page == 2)
        if (TRVBaseViewController* detail = TRVFillOrderCompanions::makeSendDetailScreen(0, screen->orderID()))
            TRVPageUtility::pushViewController(detail, this, true);
}
