/*
 * Confirms a submitted order and leads on to the order or to an editor for the goods. The controls
 * are laid out once at load, while each appearance sets the message, the button title and which of
 * two lower blocks is visible, from the submit type and the attachment flag. Finishing the goods
 * editor clears that flag, and the next appearance shows the result. The order button chooses its
 * target by region first and by submit type second.
 */
#include "UI/Mainland/Home/FillOrder/SubmitSuccessViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderCompanions.h"
#include "UI/Common/FillOrder/TRVFillOrderRules.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Shadow.h"
#include "core/View.h"
#include "scroll/ScrollView.h"

namespace {

using TRVColors::kRed;
const QColor kText(60, 60, 60);

// Puts the values into the text's "%@" places in order; a value that holds
// "%@" itself is not filled again.
QString filledIn(const QString& text, const QStringList& values)
{
    // The search runs over the template and never over the result, which is why inserted values
    // are not scanned. With "A %@ B %@" and the values x and y, the first place is at 2, giving "A
    // x" and moving on to 4; the second is at 7, giving "A x B y".
    QString result;
    int from = 0;
    for (const QString& value : values) {
        const int at = text.indexOf(QStringLiteral("%@"), from);
        // More values than places: the surplus values are dropped.
        if (at < 0)
            break;
        result += text.mid(from, at - from) + value;
        from = at + 2;
    }
    // Adds the text after the last filled place. With too few values, the unfilled "%@" places
    // stay in it as they are.
    return result + text.mid(from);
}

} // namespace

SubmitSuccessViewController::SubmitSuccessViewController(QObject* parent)
    : TRVBaseViewController(parent)
{
}

void SubmitSuccessViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("提交订单成功"));
    QWidget* root = view();
    m_scrollView = new ui::ScrollView(root);
    m_scrollView->setObjectName(QStringLiteral("scrollView"));
    m_scrollView->setGeometry(root->rect());
    QWidget* content = m_scrollView->contentView();

    m_titleLbl = new ui::Label(content);
    m_titleLbl->setObjectName(QStringLiteral("titleLbl"));
    m_titleLbl->setGeometry(20, 30, 280, 30);
    m_titleLbl->setFont(ui::Font::boldSystem(20));
    m_titleLbl->setTextColor(kRed);
    m_titleLbl->setTextAlignment(Qt::AlignCenter);
    m_titleLbl->setText(TRVLocalizedString("订单提交成功！"));

    m_infoLbl = new ui::Label(content);
    m_infoLbl->setObjectName(QStringLiteral("infoLbl"));
    m_infoLbl->setGeometry(20, 72, 280, 80);
    m_infoLbl->setFont(ui::Font::system(14));
    m_infoLbl->setTextColor(kText);
    m_infoLbl->setNumberOfLines(0);

    m_searchOrderBtn = new ui::Button(ui::Button::Type::Custom, content);
    m_searchOrderBtn->setObjectName(QStringLiteral("searchOrderBtn"));
    m_searchOrderBtn->setGeometry(20, 164, 280, 40);
    m_searchOrderBtn->setCornerRadius(4);
    m_searchOrderBtn->setBackgroundColor(kRed);
    m_searchOrderBtn->setTitleColor(Qt::white);
    m_searchOrderBtn->setTitle(TRVLocalizedString("查看订单"));
    connect(m_searchOrderBtn, &ui::Button::clicked, this, [this] { searchOrderBtnPressed(); });

    // Shares its top edge, 228, with the note label below, so only one of the two may be visible
    // at a time; viewWillAppear sees to that.
    m_attachmentView = new ui::View(QRect(20, 228, 280, 150), content);
    m_attachmentView->setObjectName(QStringLiteral("attachmentView"));
    m_attachmentView->setBackgroundColor(Qt::white);
    m_attachmentView->setCornerRadius(4);
    // Black, softened to a third so that the panel lifts off the page
    // rather than sitting on a dark block.
    ui::castShadow(m_attachmentView, {QColor(0, 0, 0, 85), QPointF(5, 5), 4, 4});
    auto* offer = new ui::Label(m_attachmentView);
    offer->setGeometry(15, 12, 250, 60);
    offer->setNumberOfLines(0);
    offer->setFont(ui::Font::system(13));
    offer->setTextColor(kText);
    offer->setText(TRVLocalizedString("为您的快件拍照并描述托寄物，收派员上门时更快确认。"));
    m_photoBtn = new ui::Button(ui::Button::Type::Custom, m_attachmentView);
    m_photoBtn->setObjectName(QStringLiteral("photoBtn"));
    m_photoBtn->setGeometry(15, 88, 250, 40);
    m_photoBtn->setCornerRadius(4);
    m_photoBtn->setBorder(1, kRed);
    m_photoBtn->setTitleColor(kRed);
    m_photoBtn->setTitle(TRVLocalizedString("添加托寄物照片"));
    connect(m_photoBtn, &ui::Button::clicked, this, [this] { photoBtnPressed(); });

    m_noteLbl = new ui::Label(content);
    m_noteLbl->setObjectName(QStringLiteral("noteLbl"));
    m_noteLbl->setGeometry(20, 228, 280, 40);
    m_noteLbl->setNumberOfLines(0);
    m_noteLbl->setFont(ui::Font::system(12));
    m_noteLbl->setTextColor(QColor(109, 109, 114));
    m_noteLbl->setText(TRVLocalizedString("托寄物信息已随订单提交。"));
}

// The order's values must be set before the screen appears, because they are read here and not at
// load. Running on each appearance also brings the screen up to date after the goods editor has
// been open on top of it.
void SubmitSuccessViewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    m_attachmentView->setVisible(m_isShowAttachmentView);
    m_noteLbl->setVisible(!m_isShowAttachmentView);
    // The panel reaches down to 228 + 150 = 378 and the note only to 268, so the page with the
    // note gets the shorter scroll height.
    m_scrollView->setContentSize(m_isShowAttachmentView ? QSize(320, 568) : QSize(320, 480));
    switch (m_submitType) {
    // Here the message is composed from the order number, with the pick-up time added when one was
    // booked. The other handled types show m_orderMsg unchanged.
    case TRVFillOrderRules::NoShipperChoice:
        m_infoLbl->setText(
            m_bookTime.isEmpty()
                ? filledIn(TRVLocalizedString("您的订单已提交成功，订单号：%@，我们已通知收派员上门收件，请静心等候。"),
                           {m_orderID})
                : filledIn(TRVLocalizedString("您的订单已提交成功，订单号：%@，预约上门取件时间：%@"),
                           {m_orderID, m_bookTime}));
        m_infoLbl->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_searchOrderBtn->setTitle(TRVLocalizedString("查看订单"));
        break;
    case TRVFillOrderRules::CourierPickUp:
    case TRVFillOrderRules::StoreDropOff:
        m_infoLbl->setText(m_orderMsg);
        m_infoLbl->setTextAlignment(Qt::AlignCenter);
        m_searchOrderBtn->setTitle(TRVLocalizedString("查看订单"));
        break;
    // The button title differs here because in region 0 this type opens the QR code screen instead
    // of the list of sent orders.
    case TRVFillOrderRules::TerminalPrint:
        m_infoLbl->setText(m_orderMsg);
        m_infoLbl->setTextAlignment(Qt::AlignCenter);
        m_searchOrderBtn->setTitle(TRVLocalizedString("查看二维码"));
        break;
    default:
        break;
    }
}

void SubmitSuccessViewController::photoBtnPressed()
{
    TRVGoodsDetailViewController* editor = TRVGoodsDetailViewController::createDetailByOrderID(m_orderID);
    // Set before the push, so that the editor can report its end to this screen from the moment it
    // is shown.
    editor->setDelegate(this);
    TRVPageUtility::pushViewController(editor, this, true);
}

void SubmitSuccessViewController::goodsDetailViewControllerDidEndEditting(TRVGoodsDetailViewController*)
{
    // Only the flag changes here; the panel gives way to the note when viewWillAppear next runs.
    m_isShowAttachmentView = false;
}

// The region is read at the press. Regions 1 and 2 open the detail of this order whatever its
// submit type; region 0 opens the QR code for terminal printing and the send list for the rest.
void SubmitSuccessViewController::searchOrderBtnPressed()
{
    const int region = DCManager().regionType();
    TRVBaseViewController* next = nullptr;
    if (region == 1 || region == 2)
        next = TRVFillOrderCompanions::makeSendDetailScreen(region, m_orderID);
    else if (region == 0 && m_submitType == TRVFillOrderRules::TerminalPrint)
        next = TRVFillOrderCompanions::makePrintQRCodeScreen(m_orderID);
    else if (region == 0)
        next = TRVFillOrderCompanions::makeSendListScreen();
    // For any other region next is still null, and the press leaves the user on this screen.
    if (next)
        TRVPageUtility::pushViewController(next, this, true);
}
