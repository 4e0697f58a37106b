/*
 * Draws the cards of the regional order lists: a shared base makes the frame, the status line and
 * the order number, and two subclasses add the parts of an unfinished or a past order. A status
 * code passes through storeStatus and then applyStatus, which looks it up in the table the
 * subclass chose and updates picture, text, colour and tip. Positions are computed by hand in each
 * layoutSubviews from the content width and the widths of captions and button titles, so a caption
 * or title change has to be followed by a new layout. Button presses are handed on to callbacks
 * given by the owner.
 */
#include "UI/Common/OrderList/TRVMySendCells_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/OrderList/TRVOrderListRules.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

namespace {

const QColor kMySendCaptionGrey(109, 109, 114);
const QColor kMySendValueDark(60, 60, 60);

// The card leaves 10 px free on each side. A content view that has no width yet counts as 320,
// which gives a card of 300 instead of a negative width.
int mySendCardWidth(const QWidget* content) { return (content->width() > 0 ? content->width() : 320) - 20; }

// A caption and its value on one line of the card at `y`: the captions keep
// their column, and one longer than it (the English ones) keeps its whole text
// with its value after it.
void layCaptionLine(ui::Label* caption, ui::Label* value, int y, int height, int cardWidth)
{
    constexpr int left = 10;
    // With a card of 300, a caption of 50 keeps the 70 column, so its value starts at 80 and is
    // 210 wide. A caption of 100 pushes the value to 110 and leaves it 180.
    const int captionWidth = qMax(70, caption->sizeHint().width());
    caption->setGeometry(left, y, captionWidth, height);
    value->setGeometry(left + captionWidth, y, qMax(0, cardWidth - 2 * left - captionWidth), height);
}

// The card's buttons are as wide as their titles, never narrower than the design's 80.
int buttonWidth(const ui::Button* button) { return qMax(80, button->sizeThatFits().width() + 12); }

} // namespace

TRVMySendCard_HMT::TRVMySendCard_HMT(const QString& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    m_mainView = new QWidget(contentView());
    m_mainView->setObjectName(QStringLiteral("mainView"));
    m_mainView->setAutoFillBackground(true);
    QPalette palette = m_mainView->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_mainView->setPalette(palette);
    // The selector matches the object name set above, so the border is drawn on this view alone
    // and not on the labels inside it. Renaming the view without changing the selector would lose
    // the frame.
    m_mainView->setStyleSheet(QStringLiteral("#mainView { border: 1px solid rgb(193, 193, 193); }"));
    m_orderStatusImageView = new ui::ImageView(m_mainView);
    m_orderStatusImageView->setObjectName(QStringLiteral("orderStatusImageView"));
    m_statusLabel = addLabel(QStringLiteral("statusLabel"), 15, kMySendValueDark);
    m_orderNameLabel = addLabel(QStringLiteral("orderNameLabel"), 13, kMySendCaptionGrey);
    m_orderNumLabel = addLabel(QStringLiteral("orderNumLabel"), 13, kMySendValueDark);
}

// The label becomes a child of the main view, which then owns it, so the main view must exist
// before the first call.
ui::Label* TRVMySendCard_HMT::addLabel(const QString& name, int size, const QColor& colour)
{
    auto* label = new ui::Label(m_mainView);
    label->setObjectName(name);
    label->setFont(ui::Font::system(size));
    label->setTextColor(colour);
    return label;
}

void TRVMySendCard_HMT::setCaption(ui::Label* caption, const QString& text)
{
    caption->setText(text);
    // The call is virtual and runs the subclass's layout, which measures the caption again and
    // moves its value.
    layoutSubviews();
}

bool TRVMySendCard_HMT::storeStatus(const QString& code)
{
    // An empty code leaves the stored code in place, and the false result makes the callers skip
    // applyStatus, so the card's look stays too.
    if (code.isEmpty())
        return false;
    m_orderStatus = code;
    return true;
}

// Text, colour and tip are optional in a status entry, and one that is absent leaves the label as
// it was. The picture has no such case: an empty name clears the image, so the picture of an
// earlier status does not remain.
void TRVMySendCard_HMT::applyStatus(int code, bool historyTable)
{
    const TRVOrderListRules::StatusLook look =
        historyTable ? TRVOrderListRules::historyStatus(code) : TRVOrderListRules::baseStatus(code);
    if (look.text)
        m_statusLabel->setText(*look.text);
    if (look.colour)
        m_statusLabel->setTextColor(*look.colour);
    // The tip label exists only on unfinished cards; on a history card the pointer is null and the
    // tip is dropped.
    if (look.tip && m_tipLabel)
        m_tipLabel->setText(*look.tip);
    m_orderStatusImageView->setImage(look.picture.isEmpty() ? ui::Image() : ui::Image::named(look.picture));
}

// --- Unfinished ----------------------------------------------------------------------

TRVMySendBaseCell_HMT::TRVMySendBaseCell_HMT() : TRVMySendCard_HMT(reuseIdentifier())
{
    m_orderDatetimeNameLabel = addLabel(QStringLiteral("orderDatetimeNameLabel"), 13, kMySendCaptionGrey);
    m_orderDatetimeLabel = addLabel(QStringLiteral("orderDatetimeLabel"), 13, kMySendValueDark);
    m_tipLabel = addLabel(QStringLiteral("tipLabel"), 12, kMySendCaptionGrey);
    m_leftButton = new ui::Button(ui::Button::Type::Custom, m_mainView);
    m_leftButton->setObjectName(QStringLiteral("leftButton"));
    m_leftButton->setFont(ui::Font::system(12));
    m_leftButton->setTitleColor(kMySendCaptionGrey);
    m_leftButton->setBorder(0.5, QColor(83, 83, 83));
    m_leftButton->setCornerRadius(2);
    m_leftButton->setTitle(TRVLocalizedString("取消订单"));
    m_rightButton = new ui::Button(ui::Button::Type::Custom, m_mainView);
    m_rightButton->setObjectName(QStringLiteral("rightButton"));
    m_rightButton->setFont(ui::Font::system(12));
    m_rightButton->setTitleColor(TRVColors::kRed);
    m_rightButton->setBorder(0.5, QColor(190, 0, 17));
    m_rightButton->setCornerRadius(2);
    m_rightButton->setTitle(TRVLocalizedString("催促快件"));
    connect(m_leftButton, &ui::Button::clicked, this, &TRVMySendBaseCell_HMT::leftButtonTouched);
    connect(m_rightButton, &ui::Button::clicked, this, &TRVMySendBaseCell_HMT::rightButtonTouched);
}

void TRVMySendBaseCell_HMT::setOrderStatus(const QString& code)
{
    // toInt() gives 0 for text that is not a number, so such a code is looked up as 0 while
    // orderStatus() still returns the text as it came.
    if (storeStatus(code))
        applyStatus(code.toInt(), false);
}

void TRVMySendBaseCell_HMT::setIsCancel(bool cancelled)
{
    m_isCancel = cancelled;
    if (cancelled) {
        m_leftButton->hide();
        m_rightButton->hide();
    } else {
        m_leftButton->setTitle(TRVLocalizedString("取消订单"));
    }
    layoutSubviews();
}

void TRVMySendBaseCell_HMT::setIsRemain(bool reminded)
{
    m_isRemain = reminded;
    m_rightButton->setTitle(reminded ? TRVLocalizedString("已催促") : TRVLocalizedString("催促快件"));
    // The two titles can differ in width, and the left button is placed from the right one's
    // width, so both may have to move.
    layoutSubviews();
}

void TRVMySendBaseCell_HMT::leftButtonTouched()
{
    // An empty std::function throws when called, so a press before a callback is set must stop
    // here.
    if (m_cancelBlock)
        m_cancelBlock(false);
}

void TRVMySendBaseCell_HMT::rightButtonTouched()
{
    if (m_remindBlock)
        m_remindBlock(m_isRemain);
}

// Places the unfinished card's lines from top to bottom, then its buttons from the right edge
// inwards.
void TRVMySendBaseCell_HMT::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int width = mySendCardWidth(contentView());
    m_mainView->setGeometry(10, 5, width, 145);
    m_orderStatusImageView->setGeometry(10, 10, 30, 30);
    m_statusLabel->setGeometry(48, 10, width - 58, 30);
    layCaptionLine(m_orderNameLabel, m_orderNumLabel, 48, 20, width);
    layCaptionLine(m_orderDatetimeNameLabel, m_orderDatetimeLabel, 70, 20, width);
    m_tipLabel->setGeometry(10, 92, width - 20, 20);
    // Both widths are needed before either button is placed. With a card of 300 and two buttons of
    // 80, the right one spans 210 to 290 and the left one 120 to 200, which keeps 10 px between
    // them and at the edge.
    const int rightWidth = buttonWidth(m_rightButton);
    const int leftWidth = buttonWidth(m_leftButton);
    m_rightButton->setGeometry(width - 10 - rightWidth, 113, rightWidth, 26);
    m_leftButton->setGeometry(width - 20 - rightWidth - leftWidth, 113, leftWidth, 26);
}

// --- History -------------------------------------------------------------------------

TRVMySendHistoryCell_HMT::TRVMySendHistoryCell_HMT() : TRVMySendCard_HMT(reuseIdentifier())
{
    m_orderDateTimeNameLabel = addLabel(QStringLiteral("orderDateTimeNameLabel"), 13, kMySendCaptionGrey);
    m_orderDateTimeLabel = addLabel(QStringLiteral("orderDateTimeLabel"), 13, kMySendValueDark);
    // The cancel time and the waybill each get a container of their own, so a caption and its
    // value can be hidden or moved together. Their labels are made by hand because addLabel()
    // would place them directly in the main view.
    m_cancelDateView = new QWidget(m_mainView);
    m_cancelDateView->setObjectName(QStringLiteral("cancelDateView"));
    m_cancelDateTimeNameLabel = new ui::Label(m_cancelDateView);
    m_cancelDateTimeNameLabel->setObjectName(QStringLiteral("cancelDateTimeNameLabel"));
    m_cancelDateTimeNameLabel->setFont(ui::Font::system(13));
    m_cancelDateTimeNameLabel->setTextColor(kMySendCaptionGrey);
    m_cancelDateTimeLabel = new ui::Label(m_cancelDateView);
    m_cancelDateTimeLabel->setObjectName(QStringLiteral("cancelDateTimeLabel"));
    m_cancelDateTimeLabel->setFont(ui::Font::system(13));
    m_cancelDateTimeLabel->setTextColor(kMySendValueDark);
    m_waybillView = new QWidget(m_mainView);
    m_waybillView->setObjectName(QStringLiteral("waybillView"));
    m_waybillNameLabel = new ui::Label(m_waybillView);
    m_waybillNameLabel->setObjectName(QStringLiteral("waybillNameLabel"));
    m_waybillNameLabel->setFont(ui::Font::system(13));
    m_waybillNameLabel->setTextColor(kMySendCaptionGrey);
    m_waybillNumLabel = new ui::Label(m_waybillView);
    m_waybillNumLabel->setObjectName(QStringLiteral("waybillNumLabel"));
    m_waybillNumLabel->setFont(ui::Font::system(13));
    m_waybillNumLabel->setTextColor(QColor(51, 153, 255));
    // The button has no title. Made after the number label in the same container, it lies above
    // that label and takes the presses on it.
    m_waybillButton = new ui::Button(ui::Button::Type::Custom, m_waybillView);
    m_waybillButton->setObjectName(QStringLiteral("waybillButton"));
    connect(m_waybillButton, &ui::Button::clicked, this, &TRVMySendHistoryCell_HMT::waybillButtonTouched);
}

void TRVMySendHistoryCell_HMT::setOrderStatus(const QString& code)
{
    // The true selects the history table, so a code can look different here than on an unfinished
    // card.
    if (storeStatus(code))
        applyStatus(code.toInt(), true);
}

void TRVMySendHistoryCell_HMT::waybillButtonTouched()
{
    if (m_showWaybillDetailBlock)
        m_showWaybillDetailBlock();
}

// The four caption lines follow each other every 18 px, at 30, 48, 66 and 84. The last ends at 102
// in a card of 107, so a taller line or a later start would run into the border.
void TRVMySendHistoryCell_HMT::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int width = mySendCardWidth(contentView());
    m_mainView->setGeometry(10, 4, width, 107);
    // Four lines under the status, the last clear of the card's foot: from
    // 34 down it ended 3 px above the border.
    m_orderStatusImageView->setGeometry(10, 4, 24, 24);
    m_statusLabel->setGeometry(40, 4, width - 50, 24);
    layCaptionLine(m_orderNameLabel, m_orderNumLabel, 30, 18, width);
    layCaptionLine(m_orderDateTimeNameLabel, m_orderDateTimeLabel, 48, 18, width);
    m_cancelDateView->setGeometry(0, 66, width, 18);
    // The y is 0 because these labels are placed within their container, which already stands at
    // 66 in the card.
    layCaptionLine(m_cancelDateTimeNameLabel, m_cancelDateTimeLabel, 0, 18, width);
    m_waybillView->setGeometry(0, 84, width, 18);
    layCaptionLine(m_waybillNameLabel, m_waybillNumLabel, 0, 18, width);
    // The number label and the button share a parent, so the geometry can be copied as it is. It
    // has to be read after layCaptionLine has placed the label, or the button would cover the
    // former position.
    m_waybillButton->setGeometry(m_waybillNumLabel->geometry());
}
