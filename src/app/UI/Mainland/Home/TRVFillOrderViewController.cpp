#include "UI/Mainland/Home/TRVFillOrderViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVOptionalText.h"
#include "Common/TRVPlaceText.h"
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
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Home/FillOrder/InsuranceRulesViewController.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderCompanions.h"
#include "UI/Mainland/Home/FillOrder/TRVSpiteOrderVerifyViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookDetailViewController.h"
#include "UI/Mainland/MyLanx/AddressBook/TRVAddressBookViewController.h"

#include "NotificationCenter.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/CheckBox.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "overlays/Overlay.h"
#include "table/TableView.h"
#include "text/Keyboard.h"


using namespace TRVFillOrderRules;

namespace {

const QColor kRed(235, 29, 33);
const QColor kGrey(109, 109, 114);
const QColor kHeaderBackground(245, 245, 245);
constexpr int kToolsHeight = 60;

using TRVOptionalText::text;

void showAlert(const QString& title, const QString& message)
{
    auto* alert = new ui::AlertView(title, message, TRVLocalizedString("确定"));
    alert->show();
}

TRVFillOrderRules::ThreeInOneMarks marksOf(const TRVThreeInOnePersistentData& row)
{
    return {row.e_Order(), row.self_Order(), row.linshe_Order(), row.key_word()};
}

std::optional<TRVFillOrderRules::ThreeInOneMarks> marksOf(const std::optional<TRVThreeInOnePersistentData>& row)
{
    if (!row)
        return std::nullopt;
    return marksOf(*row);
}

} // namespace

TRVFillOrderViewController::TRVFillOrderViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

TRVFillOrderViewController::~TRVFillOrderViewController()
{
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
    m_fillOrderTV->setDataSource(this);
    m_fillOrderTV->setDelegate(this);
    for (int position = 0; position < TRVFillOrderCells::Count; ++position) {
        std::unique_ptr<TRVFillOrderCell> sample(TRVFillOrderCells::cellAt(position));
        if (!sample->reuseIdentifier().isEmpty())
            m_fillOrderTV->registerCell(sample->reuseIdentifier(),
                                        [position] { return TRVFillOrderCells::cellAt(position); });
    }

    initRequireData();
    setTitle(TRVLocalizedString("我要寄件"));
    m_isShowToolsView = false;
    m_bookTime = TRVLocalizedString("马上寄出");
    addRightBarButton(std::nullopt, this, [this] { buttonAction_HiddenOrShowToolsView(); },
                      QStringLiteral("fill_order_tool_down"), QStringLiteral("fill_order_tool_down"));

    m_toolsView = new ui::View(QRect(0, -kToolsHeight, root->width(), kToolsHeight), root);
    m_toolsView->setObjectName(QStringLiteral("toolsView"));
    static_cast<ui::View*>(m_toolsView)->setBackgroundColor(QColor(41, 47, 60));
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
    if (store.getAllThreeInOneCityInfo().isEmpty())
        TRVDataControllerManager::getInstance().getThreeInOneCities();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVAddressBookDetailViewController::pickUpFirstCreatedAddressBookNotification(),
        [this](const platform::Notification& notification) {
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

    if (TRVDataControllerManager::getInstance().isLogin()) {
        m_senderAddressBook = TRVDataControllerManager::getInstance().bestMatchAddressBookAddressBook();
        if (m_senderAddressBook)
            eOrderInfo(text(m_senderAddressBook->cityID()), text(m_senderAddressBook->countyID()),
                       text(m_senderAddressBook->provinceID()), text(m_senderAddressBook->address()));
        requestBookTimes();
    }
    fillOrderFooterView();
}

void TRVFillOrderViewController::showFirstLoadOverlay()
{
    auto* picture = new ui::ImageView(ui::Image::named(QStringLiteral("mask_view_note")));
    auto* overlay = new ui::Overlay(picture);
    overlay->setObjectName(QStringLiteral("transparentView"));
    overlay->setDimColor(QColor(0, 0, 0, int(255 * 0.7)));
    overlay->setClosesOnTapOutside(true);
    overlay->showIn(view());
    picture->setGeometry(20, 140, overlay->width() - 20, 200);
    overlay->setContentOrigin(QPoint(20, 140));
    connect(overlay, &ui::Overlay::closed, this, [] { TRVPersistentManager::getInstance().setM_isFirstLoad(false); });
    m_transparentView = overlay;
}

void TRVFillOrderViewController::requestBookTimes()
{
    if (!m_senderAddressBook)
        return;
    const QString city = text(m_senderAddressBook->cityID());
    if (city.isEmpty())
        return;
    TRVBookSendTimeListInputUIData request;
    request.setCityID(city);
    TRVDataControllerManager::getInstance().getBookSendTimeListWithData(&request);
}

// --- Layout -------------------------------------------------------------------------------

bool TRVFillOrderViewController::isShipperTypeLayout() const
{
    return usesShipperTypeLayout(m_capabilities, TRVDataControllerManager::getInstance().eOrderStatus());
}

QList<Section> TRVFillOrderViewController::sectionList() const
{
    return sections(isShipperTypeLayout(), TRVDataControllerManager::getInstance().isLogin());
}

QList<Row> TRVFillOrderViewController::rowsOf(int section) const
{
    const QList<Section> all = sectionList();
    if (section < 0 || section >= all.size())
        return {};
    return rows(all[section], isShipperTypeLayout(), m_monthlyCardRow);
}

unsigned TRVFillOrderViewController::submitType() const { return m_successVC->submitType(); }

int TRVFillOrderViewController::numberOfSections(ui::TableView*) { return int(sectionList().size()); }

int TRVFillOrderViewController::numberOfRows(ui::TableView*, int section) { return int(rowsOf(section).size()); }

int TRVFillOrderViewController::heightForRow(ui::TableView*, const ui::IndexPath& path)
{
    const Row row = rowsOf(path.section).value(path.row);
    if (row == Row::Sender || row == Row::Receiver)
        return 60;
    return row == Row::ShipperType ? 65 : 44;
}

int TRVFillOrderViewController::heightForHeader(ui::TableView*, int section)
{
    return sectionList().value(section) == Section::Captcha ? 10 : 30;
}

int TRVFillOrderViewController::heightForFooter(ui::TableView*, int section)
{
    switch (sectionList().value(section)) {
    case Section::Shipment:
        return isShipperTypeLayout() ? m_heightOfFooter : 54;
    case Section::Captcha:
        return 0;
    default:
        return 1;
    }
}

QWidget* TRVFillOrderViewController::viewForHeader(ui::TableView* table, int section)
{
    const Section kind = sectionList().value(section);
    auto* header = new QWidget;
    if (kind == Section::Captcha) {
        header->resize(table->width(), 10);
        return header;
    }
    header->resize(table->width(), 30);
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, kHeaderBackground);
    header->setPalette(palette);
    auto* title = new ui::Label(header);
    title->setGeometry(15, 0, 150, 30);
    title->setFont(ui::Font::system(12));
    title->setTextColor(kGrey);
    title->setText(kind == Section::Sender     ? TRVLocalizedString("寄件人信息")
                   : kind == Section::Receiver ? TRVLocalizedString("收件人信息")
                                               : TRVLocalizedString("快件信息"));
    return header;
}

QWidget* TRVFillOrderViewController::viewForFooter(ui::TableView* table, int section)
{
    if (sectionList().value(section) != Section::Shipment)
        return new QWidget;
    if (isShipperTypeLayout() && m_heightOfFooter != 54)
        return nullptr;
    auto* footer = new QWidget;
    footer->resize(table->width(), 61);
    auto* strip = new ui::View(QRect(0, 10, table->width(), 44), footer);
    strip->setObjectName(QStringLiteral("bookingStrip"));
    strip->setBackgroundColor(Qt::white);
    strip->setBorder(0.3, QColor(200, 199, 204));
    auto* caption = new ui::Label(strip);
    caption->setGeometry(15, 7, 65, 30);
    caption->setFont(ui::Font::system(15));
    caption->setText(TRVLocalizedString("预约寄件"));
    auto* value = new ui::Label(strip);
    value->setObjectName(QStringLiteral("bookTimeLbl"));
    value->setGeometry(85, 7, 220, 30);
    value->setFont(ui::Font::system(15));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setText(m_bookTime);
    // The whole strip is one button.
    auto* tap = new ui::Button(ui::Button::Type::Custom, strip);
    tap->setObjectName(QStringLiteral("bookTimeButton"));
    tap->setGeometry(strip->rect());
    connect(tap, &ui::Button::clicked, this, [this] { selectBookTime(); });
    return footer;
}

void TRVFillOrderViewController::fillOrderFooterView()
{
    const int width = m_fillOrderTV ? m_fillOrderTV->width() : 320;
    const bool shipper = isShipperTypeLayout();
    auto* footer = new ui::View(QRect(-1, 0, width + 1, shipper ? 85 : 60), nullptr);
    footer->setBorder(0.25, QColor(200, 199, 204));
    m_termsCBV = nullptr;
    if (shipper) {
        m_termsCBV = new ui::CheckBox(TRVLocalizedString("我同意"), footer);
        m_termsCBV->setObjectName(QStringLiteral("termsCBV"));
        m_termsCBV->setGeometry(15, 4, 80, 20);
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
    TRVAccountFormViews::paint(m_submitBtn, false, kRed);
    connect(m_submitBtn, &ui::Button::clicked, this, [this] { buttonAction_Submit(); });
    if (m_fillOrderTV)
        m_fillOrderTV->setTableFooterView(footer);
    else
        delete footer;
    judgeTextIsNull();
}

// --- Rows ---------------------------------------------------------------------------------

ui::TableViewCell* TRVFillOrderViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    const Row row = rowsOf(path.section).value(path.row);
    static const QHash<Row, int> positions{
        {Row::Sender, TRVFillOrderCells::SenderInfo},         {Row::Receiver, TRVFillOrderCells::ReceiverInfo},
        {Row::ShipperType, TRVFillOrderCells::ShipperType},   {Row::Payment, TRVFillOrderCells::SenderPayment},
        {Row::MonthlyCard, TRVFillOrderCells::MonthlyCard},   {Row::Weight, TRVFillOrderCells::SenderWeight},
        {Row::Goods, TRVFillOrderCells::OtherGoods},          {Row::Insurance, TRVFillOrderCells::OtherInsurance},
        {Row::Remark, TRVFillOrderCells::SenderRemark},       {Row::Mobile, TRVFillOrderCells::Mobile},
        {Row::SmsCode, TRVFillOrderCells::MsgCaptcha},
    };
    const int position = positions.value(row);
    std::unique_ptr<TRVFillOrderCell> probe(TRVFillOrderCells::cellAt(position));
    auto* cell = static_cast<TRVFillOrderCell*>(table->dequeueReusableCell(probe->reuseIdentifier()));
    if (!cell)
        cell = TRVFillOrderCells::cellAt(position);
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    switch (row) {
    case Row::Sender:
        m_senderInfoCell = static_cast<TRVFillOrderSummaryCell*>(cell);
        configSummary(m_senderInfoCell, m_senderAddressBook);
        judgeTextIsNull();
        break;
    case Row::Receiver:
        m_receiverInfoCell = static_cast<TRVFillOrderSummaryCell*>(cell);
        configSummary(m_receiverInfoCell, m_receiverAddressBook);
        break;
    case Row::Mobile:
    case Row::SmsCode:
        if (row == Row::Mobile)
            m_mobileCell = cell;
        else {
            m_msgCaptchaCell = static_cast<TRVFillOrderMsgCaptchaCell*>(cell);
            if (!cell->property("wired").toBool()) {
                cell->setProperty("wired", true);
                connect(m_msgCaptchaCell->captchaBtn, &ui::Button::clicked, this, [this] { buttonAction_CaptchaBtn(); });
            }
        }
        cell->contentTF->setDelegate(this);
        judgeTextIsNull();
        break;
    default:
        configOtherCell(cell, row);
        break;
    }
    return cell;
}

void TRVFillOrderViewController::configSummary(TRVFillOrderSummaryCell* cell,
                                               const std::optional<TRVAddressBookItemOutputUIData>& entry)
{
    cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
    cell->promptLbl->setVisible(!entry);
    for (ui::Label* label : {cell->nameLbl, cell->phoneLbl, cell->regionLbl, cell->addressLbl})
        label->setVisible(entry.has_value());
    if (!entry)
        return;
    cell->nameLbl->setText(text(entry->name()));
    cell->phoneLbl->setText(
        phoneText(text(entry->phoneType()), text(entry->areaCode()), text(entry->phone()), text(entry->mobile())));
    cell->regionLbl->setText(TRVPlaceText({text(entry->provinceName()), text(entry->cityName()), text(entry->countyName())}));
    cell->addressLbl->setText(text(entry->address()));
}

void TRVFillOrderViewController::configOtherCell(TRVFillOrderCell* cell, Row row)
{
    // Actions are attached once per row object; the row keeps them across reuse.
    const bool wire = !cell->property("wired").toBool();
    cell->setProperty("wired", true);
    switch (row) {
    case Row::Payment:
        m_senderPaymentCell = cell;
        if (wire) {
            connect(cell->subjoinBtn1, &ui::Button::clicked, this, [this] { buttonAction_PaymentBtn(1); });
            connect(cell->subjoinBtn2, &ui::Button::clicked, this, [this] { buttonAction_PaymentBtn(2); });
            connect(cell->subjoinBtn3, &ui::Button::clicked, this, [this] { buttonAction_PaymentBtn(3); });
        }
        TRVFillOrderCell::styleOption(cell->subjoinBtn1, m_payMethodType == SenderCash);
        TRVFillOrderCell::styleOption(cell->subjoinBtn2, m_payMethodType == ReceiverPays);
        TRVFillOrderCell::styleOption(cell->subjoinBtn3, m_payMethodType == MonthlySettlement);
        // On account only for a member printing at a terminal.
        cell->subjoinBtn3->setVisible(isShipperTypeLayout() && submitType() == TerminalPrint &&
                                      TRVDataControllerManager::getInstance().isLogin());
        break;
    case Row::ShipperType: {
        m_shipperTypeCell = cell;
        if (wire) {
            connect(cell->subjoinBtn1, &ui::Button::clicked, this, [this] { buttonAction_ShipperTypeBtn(1); });
            connect(cell->subjoinBtn2, &ui::Button::clicked, this, [this] { buttonAction_ShipperTypeBtn(2); });
            connect(cell->subjoinBtn3, &ui::Button::clicked, this, [this] { buttonAction_ShipperTypeBtn(3); });
            connect(cell->infoBtn, &ui::Button::clicked, this, [this] { buttonAction_ShipperTypeInstructions(); });
        }
        const unsigned type = submitType();
        cell->subjoinBtn2->setVisible(m_capabilities.selfOrder);
        cell->subjoinBtn3->setGeometry(m_capabilities.selfOrder ? QRect(232, 7, 45, 30) : QRect(160, 7, 45, 30));
        cell->subjoinBtn3->setVisible(m_capabilities.linSheOrder);
        TRVFillOrderCell::styleOption(cell->subjoinBtn1, type <= CourierPickUp);
        TRVFillOrderCell::styleOption(cell->subjoinBtn2, type == TerminalPrint);
        TRVFillOrderCell::styleOption(cell->subjoinBtn3, type == StoreDropOff);
        cell->noteLbl->setText(type == TerminalPrint  ? TRVLocalizedString("寻找附近澜迅智能终端，扫二维码打印运单")
                               : type == StoreDropOff ? TRVLocalizedString("请您到附近邻舍店打印运单寄件")
                                                      : TRVLocalizedString("收派员将会在1小时内上门收件"));
        cell->infoBtn->setVisible(type == TerminalPrint || type == StoreDropOff);
        break;
    }
    case Row::Weight:
        m_senderWeightCell = cell;
        break;
    case Row::Remark:
        m_senderRemarkCell = cell;
        break;
    case Row::Goods:
        m_otherGoodsCell = static_cast<TRVFillOrderOtherGoodsCell*>(cell);
        cell->contentTF->setPlaceholderText(isShipperTypeLayout() ? TRVLocalizedString("填写托寄物名称")
                                                                  : TRVLocalizedString("请填写托寄物名称"));
        if (wire)
            connect(m_otherGoodsCell->attachmentBtn, &ui::Button::clicked, this,
                    [this] { buttonAction_AttachmentBtn(); });
        resetAttachmentButtonImage();
        break;
    case Row::Insurance:
        m_otherInsuranceCell = cell;
        if (wire)
            connect(cell->infoBtn, &ui::Button::clicked, this, [this] { buttonAction_InsuranceRules(); });
        break;
    case Row::MonthlyCard:
        m_monthlyCardCell = cell;
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        break;
    default:
        break;
    }
    if (cell->contentTF)
        cell->contentTF->setDelegate(this);
    judgeTextIsNull();
}

void TRVFillOrderViewController::resetAttachmentButtonImage()
{
    if (!m_otherGoodsCell)
        return;
    const bool light = m_numberOfImages > 0 || m_lenghtOfContent > 0;
    const ui::Image picture =
        ui::Image::named(light ? QStringLiteral("fill_order_goods_info_light") : QStringLiteral("fill_order_goods_info"));
    m_otherGoodsCell->attachmentBtn->setImage(picture);
    m_otherGoodsCell->attachmentBtn->setImage(picture, ui::Button::State::Highlighted);
    m_otherGoodsCell->numberLbl->setVisible(m_numberOfImages > 0);
    m_otherGoodsCell->numberLbl->setText(QString::number(m_numberOfImages));
}

void TRVFillOrderViewController::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    view()->setFocus();
    endEditing();
    const Row row = rowsOf(path.section).value(path.row);
    if (row == Row::Sender || row == Row::Receiver) {
        const int type = row == Row::Sender ? 0 : 1;
        m_selectedSection = type;
        const std::optional<TRVAddressBookItemOutputUIData>& chosen =
            type == 0 ? m_senderAddressBook : m_receiverAddressBook;
        if (TRVDataControllerManager::getInstance().isLogin()) {
            const auto cached = TRVAddressBookCachePersistentData::findCacheAddressBookWithType(type);
            if (cached && !cached->isEmpty()) {
                auto* list = new TRVAddressBookViewController(type, TRVAddressBookViewController::PickMode);
                list->setDelegate(this);
                TRVPageUtility::pushViewController(list, this, true);
                return;
            }
            auto* form = new TRVAddressBookDetailViewController(type, 0, std::nullopt);
            form->setIsFirstAddressBook(true);
            TRVPageUtility::pushViewController(form, this, true);
            return;
        }
        auto* form = new TRVAddressBookDetailViewController(type, chosen ? 1 : 0, chosen);
        form->setIsFirstAddressBook(true);
        TRVPageUtility::pushViewController(form, this, true);
        return;
    }
    if (row == Row::MonthlyCard) {
        auto* cards = new TRVMyCardViewController(TRVMyCardViewController::PickMode);
        cards->setDelegate(this);
        TRVPageUtility::pushViewController(cards, this, true);
    }
}

// --- Addresses ----------------------------------------------------------------------------

void TRVFillOrderViewController::AddressBookViewController(class TRVAddressBookViewController*,
                                                           const TRVAddressBookItemOutputUIData& item)
{
    refreshTableView(item);
}

void TRVFillOrderViewController::refreshTableView(const TRVAddressBookItemOutputUIData& entry)
{
    endEditing();
    if (m_selectedSection == 0) {
        m_senderAddressBook = entry;
        eOrderInfo(text(entry.cityID()), text(entry.countyID()), text(entry.provinceID()), text(entry.address()));
        fillOrderFooterView();
        if (!TRVDataControllerManager::getInstance().isLogin() && m_mobileCell) {
            m_mobileCell->contentTF->setText(text(entry.phoneType()) == QLatin1String("M") ? text(entry.mobile())
                                                                                            : QString());
        }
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
    const bool usable = m_mobileCell && !m_mobileCell->contentTF->text().isEmpty() &&
                        m_secondsCountDown == kCountdownSeconds;
    TRVAccountFormViews::paint(m_msgCaptchaCell->captchaBtn, usable, kRed);
}

// --- Options ------------------------------------------------------------------------------

void TRVFillOrderViewController::eOrderInfo(const QString& cityID, const QString& countyID, const QString&,
                                            const QString& address)
{
    shipperTypeDefaultStatus();
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    QList<ThreeInOneMarks> keywords;
    for (const TRVThreeInOnePersistentData& row : store.getRecordByCountyIdAndCodeTypeD(countyID))
        keywords << marksOf(row);
    m_capabilities = capabilities(address, keywords, marksOf(store.getRecordByCountyIdAndCodeType(countyID)),
                                  marksOf(store.getRecordByCityIdAndCodeType(cityID)), TRVDataControllerManager::getInstance().eOrderStatus());
    m_successVC->setSubmitType(m_capabilities.eOrder ? CourierPickUp : NoShipperChoice);
    if (m_fillOrderTV)
        m_fillOrderTV->reloadData();
}

void TRVFillOrderViewController::setMonthlyCardRow(bool present)
{
    m_monthlyCardRow = present;
}

void TRVFillOrderViewController::shipperTypeDefaultStatus()
{
    paymentDefaultStatus();
    m_heightOfFooter = 54;
    setMonthlyCardRow(false);
}

void TRVFillOrderViewController::paymentDefaultStatus() { m_payMethodType = SenderCash; }

void TRVFillOrderViewController::buttonAction_ShipperTypeBtn(int option)
{
    shipperTypeDefaultStatus();
    if (option == 1) {
        m_successVC->setSubmitType(CourierPickUp);
    } else {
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
    if (option == MonthlySettlement)
        TRVDataControllerManager::getInstance().getCardList();
    m_fillOrderTV->reloadData();
    judgeTextIsNull();
}

void TRVFillOrderViewController::buttonAction_ShipperTypeInstructions()
{
    endEditing();
    const unsigned type = submitType();
    if (type != TerminalPrint && type != StoreDropOff)
        return;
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
    const auto* list = recordAs<TRVCardListOutputUIData>(data);
    if (!list || list->status() != QLatin1String("1"))
        return;
    for (const TRVCardItemOutputUIData& card : list->results()) {
        if (text(card.isDefault()) == QLatin1String("1")) {
            m_texts.insert(TRVFillOrderCells::MonthlyCard, text(card.cardNumber()));
            if (m_monthlyCardCell)
                m_monthlyCardCell->contentTF->setText(text(card.cardNumber()));
            break;
        }
    }
    m_fillOrderTV->reloadData();
    if (m_monthlyCardCell && m_texts.contains(TRVFillOrderCells::MonthlyCard))
        m_monthlyCardCell->contentTF->setText(m_texts.value(TRVFillOrderCells::MonthlyCard));
    judgeTextIsNull();
}

void TRVFillOrderViewController::myCardViewController(TRVMyCardViewController*, const TRVCardItemOutputUIData& card)
{
    m_texts.insert(TRVFillOrderCells::MonthlyCard, text(card.cardNumber()));
    if (m_monthlyCardCell)
        m_monthlyCardCell->contentTF->setText(text(card.cardNumber()));
    judgeTextIsNull();
}

// --- Submit rule and fields ---------------------------------------------------------------

ui::TextField* TRVFillOrderViewController::fieldOf(TRVFillOrderCell* cell) const
{
    return cell ? cell->contentTF : nullptr;
}

FormState TRVFillOrderViewController::formState() const
{
    const auto textOf = [this](const QPointer<TRVFillOrderCell>& cell) {
        return cell ? cell->contentTF->text() : QString();
    };
    FormState state;
    state.shipperTypeLayout = isShipperTypeLayout();
    state.loggedIn = TRVDataControllerManager::getInstance().isLogin();
    state.senderChosen = m_senderAddressBook.has_value();
    state.receiverChosen = m_receiverAddressBook.has_value();
    state.termsTicked = m_termsCBV && m_termsCBV->isChecked();
    state.payMethod = m_payMethodType;
    state.submitType = int(submitType());
    state.weight = textOf(m_senderWeightCell);
    state.goods = m_otherGoodsCell ? m_otherGoodsCell->contentTF->text() : QString();
    state.monthlyCard = textOf(m_monthlyCardCell);
    state.mobile = textOf(m_mobileCell);
    state.smsCode = m_msgCaptchaCell ? m_msgCaptchaCell->contentTF->text() : QString();
    return state;
}

void TRVFillOrderViewController::applySubmitState(const FormState& state)
{
    if (m_submitBtn)
        TRVAccountFormViews::paint(m_submitBtn, submitEnabled(state), kRed);
}

void TRVFillOrderViewController::judgeTextIsNull() { applySubmitState(formState()); }

Field TRVFillOrderViewController::fieldKind(const ui::TextField* field) const
{
    if (m_senderWeightCell && field == m_senderWeightCell->contentTF)
        return Field::Weight;
    if (m_otherInsuranceCell && field == m_otherInsuranceCell->contentTF)
        return Field::Insurance;
    if (m_senderRemarkCell && field == m_senderRemarkCell->contentTF)
        return Field::Remark;
    if (m_mobileCell && field == m_mobileCell->contentTF)
        return Field::Mobile;
    if (m_msgCaptchaCell && field == m_msgCaptchaCell->contentTF)
        return Field::SmsCode;
    if (m_monthlyCardCell && field == m_monthlyCardCell->contentTF)
        return Field::MonthlyCard;
    return Field::Goods;
}

bool TRVFillOrderViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                        const QString& replacement)
{
    const Field kind = fieldKind(field);
    const QString after = textAfterChange(field->text(), location, length, replacement);
    FormState state = formState();
    switch (kind) {
    case Field::Weight:
        state.weight = after;
        break;
    case Field::Goods:
        state.goods = after;
        break;
    case Field::MonthlyCard:
        state.monthlyCard = after;
        break;
    case Field::Mobile:
        state.mobile = after;
        break;
    case Field::SmsCode:
        state.smsCode = after;
        break;
    default:
        break;
    }
    applySubmitState(state);
    if (kind == Field::Mobile && m_msgCaptchaCell)
        TRVAccountFormViews::paint(m_msgCaptchaCell->captchaBtn,
                                   !after.isEmpty() && m_secondsCountDown == kCountdownSeconds, kRed);
    const TextChange change = textChange(kind, field->text(), location, length, replacement);
    if (change.minusEnabled && m_senderWeightCell)
        m_senderWeightCell->minusBtn->setEnabled(*change.minusEnabled);
    if (change.fieldText)
        field->setText(*change.fieldText);
    return change.allowed;
}

bool TRVFillOrderViewController::shouldReturn(ui::TextField* field)
{
    field->resignFirstResponder();
    const Field kind = fieldKind(field);
    const bool shipper = isShipperTypeLayout();
    TRVFillOrderCell* next = nullptr;
    if (shipper && kind == Field::Weight)
        next = m_otherGoodsCell;
    else if (kind == Field::Goods)
        next = shipper ? m_otherInsuranceCell.data() : m_senderRemarkCell.data();
    else if (shipper && kind == Field::Insurance)
        next = m_senderRemarkCell;
    else if (kind == Field::Remark)
        next = m_mobileCell;
    if (next && next->contentTF)
        next->contentTF->becomeFirstResponder();
    return true;
}

bool TRVFillOrderViewController::shouldClear(ui::TextField* field)
{
    const Field kind = fieldKind(field);
    FormState state = formState();
    if (kind == Field::Weight)
        state.weight.clear();
    else if (kind == Field::Goods)
        state.goods.clear();
    else if (kind == Field::MonthlyCard)
        state.monthlyCard.clear();
    else if (kind == Field::Mobile)
        state.mobile.clear();
    else if (kind == Field::SmsCode)
        state.smsCode.clear();
    applySubmitState(state);
    if (kind == Field::Mobile && m_msgCaptchaCell)
        TRVAccountFormViews::paint(m_msgCaptchaCell->captchaBtn, false, kRed);
    return true;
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

void TRVFillOrderViewController::goodsDetailViewControllerDidCancel(TRVGoodsDetailViewController*)
{
    m_lenghtOfContent = 0;
    m_numberOfImages = 0;
    m_fillOrderTV->reloadData();
}

void TRVFillOrderViewController::TRVDataController_GetBookSendTimeListDidFinished(const TRVOutputUIData* data)
{
    const auto* list = recordAs<TRVBookSendTimeListOutputUIData>(data);
    if (!list)
        return;
    if (list->status() != QLatin1String("1")) {
        showAlert(QString(), text(list->message()));
        return;
    }
    m_dateArr.clear();
    m_timeArr.clear();
    for (const TRVBookSendTimeItemOutputUIData& day : list->bookTimeList()) {
        m_dateArr << text(day.date());
        QStringList slots;
        for (const QVariant& slot : day.timeList().value_or(QVariantList()))
            slots << slot.toString();
        m_timeArr << slots;
    }
    // The sheet of an earlier answer gives way to the new one.
    if (m_bookTimeSheet)
        m_bookTimeSheet->deleteLater();
    auto* sheet = new BookTimeActionSheet(view());
    sheet->buildBookTimeActionSheet(view()->height());
    sheet->show();
    sheet->setBookDelegate(this);
    if (!m_dateArr.isEmpty()) {
        sheet->setDateArray(m_dateArr);
        sheet->setSelectedDate(m_dateArr.first());
    }
    if (!m_timeArr.isEmpty()) {
        sheet->setTimeArray(m_timeArr);
        sheet->setTimeArrayOfDate(m_timeArr.first());
        if (!m_timeArr.first().isEmpty())
            sheet->setSelectedTime(m_timeArr.first().first());
    }
    sheet->dateTV()->reloadData();
    sheet->timeCV()->reloadData();
    m_bookTimeSheet = sheet;
}

void TRVFillOrderViewController::TRVDataController_GetThreeInOneCitiesDidFinished(const TRVOutputUIData*)
{
    m_fillOrderTV->reloadData();
}

void TRVFillOrderViewController::selectBookTime()
{
    endEditing();
    if (m_bookTimeSheet)
        m_bookTimeSheet->animationOfSelf();
}

void TRVFillOrderViewController::selectedBookDateAndTimeFinished(const QString& chosen)
{
    m_isCanBook = !chosen.isEmpty();
    m_bookTime = m_isCanBook ? chosen : TRVLocalizedString("马上寄出");
    m_fillOrderTV->reloadData();
}

void TRVFillOrderViewController::moveToolsView(bool shown)
{
    m_isShowToolsView = shown;
    m_toolsView->setGeometry(0, shown ? 0 : -kToolsHeight, view()->width(), kToolsHeight);
    m_toolsView->raise();
}

void TRVFillOrderViewController::buttonAction_HiddenOrShowToolsView() { moveToolsView(!m_isShowToolsView); }

void TRVFillOrderViewController::pushCompanion(TRVBaseViewController* screen)
{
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
    m_fillOrderTV->setGeometry(0, 0, view()->width(), view()->height() - end.height());
}

void TRVFillOrderViewController::keyboardWillHide(const platform::Notification&)
{
    m_fillOrderTV->setGeometry(0, 0, view()->width(), view()->height());
}

// --- Popups -------------------------------------------------------------------------------

void TRVFillOrderViewController::cancelButtonClicked(ui::ViewController* popup)
{
    if (popup == m_spiteVC) {
        m_spiteVC->errorLbl()->hide();
        m_spiteVC->errorLbl()->setText(QString());
        m_spiteVC->captchaTF()->setText(QString());
    }
    dismissPopup(ui::PopupAnimation::SlideFromBottom);
}

void TRVFillOrderViewController::submitButtonClicked(ui::ViewController*)
{
    m_spiteVC->errorLbl()->hide();
    m_spiteVC->errorLbl()->setText(QString());
    orderDataForSubmit();
}

void TRVFillOrderViewController::SuccessViewController(SubmitSuccessViewController* screen, int page)
{
    if (ui::NavigationController* navigation = screen->navigationController())
        TRVPageUtility::popViewController(navigation, true);
    if (page == 2)
        if (TRVBaseViewController* detail = TRVFillOrderCompanions::makeSendDetailScreen(0, screen->orderID()))
            TRVPageUtility::pushViewController(detail, this, true);
}
