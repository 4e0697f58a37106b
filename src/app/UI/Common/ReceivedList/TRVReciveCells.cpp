/*
 * Builds and lays out the two kinds of row in a received list, one for shipments on their way and
 * one for delivered ones, on a shared base that holds the number, memo, latest step, time and
 * goods button. The static height functions and layoutSubviews use the same measuring helpers, so
 * the height worked out for a row before it exists matches what the cell later draws from its
 * label texts. A text or style change only asks for a new layout, and all positions are then
 * worked out again there. Widgets that few rows need are made on first use, from a place, colour
 * or picture name remembered until then. Taps run whatever block was set on the cell.
 */
#include "UI/Common/ReceivedList/TRVReciveCells.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVGrowingText.h"
#include "UI/Common/PagedList/TRVRuledView.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Common/WaybillRoute/TRVRouteCities.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

using TRVSegmentedListViews::fill;

namespace {

using TRVColors::kRed;
const QColor kGrey(190, 190, 190);
const QColor kLine(220, 220, 220);
// Used both for the label and for measuring in statusGrowth. If the two differed, text would wrap
// differently from what was measured, and the row would be too high or cut off.
constexpr qreal kStatusFontSize = 15;
// The room on a not-delivered row right of the state picture, left of the goods button.
constexpr int kUnSignedStatusMargins = 110;
// A delivered row's latest step: a line of its own across the row.
constexpr int kSignedStatusMargins = 30;
constexpr int kSignedStatusLineHeight = 24;

// The chosen point's block by style (none in 0 and 1), and the point's name in it.
constexpr int kServicePointHeights[] = {0, 0, 45, 54};
// The name starts where its caption ends, 15 + 80 = 95. With 15 left free at the right, a row 320
// wide leaves 210 for the name.
constexpr int kPointLeft = 95;
constexpr int kPointMargins = kPointLeft + 15;
constexpr int kPointLineHeight = 20;
// Shared by servicePointLabel and pointGrowth, so that the name wraps in the measurement as it
// does on the row.
constexpr qreal kPointFontSize = 13;

} // namespace

// Makes only what every row shows. The edit button has to exist from here on, because the memo
// line and the pen, made later, are stacked relative to it.
TRVReciveCellBase::TRVReciveCellBase(const QString& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier)
{
    // The body is the parent of the base's labels and buttons, so they are placed in its
    // coordinates and Qt deletes them with it.
    m_mainView = new TRVRuledView(contentView());
    m_mainView->setBackgroundColor(Qt::white);
    m_waybillNumLabel = addLabel(15, Qt::black);
    m_waybillNumLabel->setObjectName(QStringLiteral("waybillNumLabel"));
    m_statusLabel = addLabel(kStatusFontSize, Qt::black);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    // A row shows its whole latest step (a courier's telephone at its end):
    // the row grows for every line, as the list measures it.
    m_statusLabel->setNumberOfLines(0);
    // A step of more lines or fewer moves what stands under it.
    connect(m_statusLabel, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
    m_datetimeLabel = addLabel(12, kGrey);
    m_memoEditButton = new ui::Button(ui::Button::Type::Custom, m_mainView);
    m_memoEditButton->setObjectName(QStringLiteral("memoEditButton"));
    connect(m_memoEditButton, &ui::Button::clicked, this, &TRVReciveCellBase::memoEditButtonTouched);
    // No button exists yet, so this only sets the picture name that goodsDetailButton() will use
    // if the row ever needs one.
    setGoodsImageCount(0);
}

ui::Label* TRVReciveCellBase::memoLabel()
{
    // A label made late takes the place and colour remembered so far, so it looks right without
    // waiting for another layout or setMemo call.
    if (!m_memoLabel) {
        m_memoLabel = addLabel(12, m_memoColour);
        m_memoLabel->setObjectName(QStringLiteral("memoLabel"));
        m_memoLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_memoLabel->setGeometry(m_memoLabelPlace);
        // Under the button that opens the editor, as though made before it.
        m_memoLabel->stackUnder(m_memoEditButton);
        // Qt leaves a child added to an already visible parent hidden until it is shown
        // explicitly.
        m_memoLabel->show();
    }
    return m_memoLabel;
}

void TRVReciveCellBase::placeMemoLabel(const QRect& place)
{
    m_memoLabelPlace = place;
    if (m_memoLabel)
        m_memoLabel->setGeometry(place);
}

int TRVReciveCellBase::memoTextWidth() const
{
    // Asks the label for the width its text wants, not its geometry, because the text is aligned
    // right and the pen must stand just before its first letter.
    return m_memoLabel ? m_memoLabel->sizeHint().width() : 0;
}

ui::ImageView* TRVReciveCellBase::memoImageView()
{
    if (!m_memoImageView) {
        m_memoImageView = new ui::ImageView(ui::Image::named(QStringLiteral("memo_pen")), m_mainView);
        m_memoImageView->setObjectName(QStringLiteral("memoImageView"));
        m_memoImageView->setGeometry(m_memoImagePlace);
        // Hidden until a memo shows it, also when made before the row shows.
        m_memoImageView->hide();
        // Whichever of the two is made first, the order ends as pen, memo line, button from bottom
        // to top: a label made later goes directly under the button and so above the pen. The
        // button thus stays on top to take the taps.
        m_memoImageView->stackUnder(m_memoLabel ? static_cast<QWidget*>(m_memoLabel) : m_memoEditButton);
    }
    return m_memoImageView;
}

ui::Button* TRVReciveCellBase::goodsDetailButton()
{
    // Making the button does not show it; setGoodsDetailShown does. The click is connected once,
    // here, so reusing the row adds no second connection.
    if (!m_goodsDetailButton) {
        m_goodsDetailButton = new ui::Button(ui::Button::Type::Custom, m_mainView);
        m_goodsDetailButton->setObjectName(QStringLiteral("goodsDetailButton"));
        m_goodsDetailButton->setGeometry(m_goodsDetailPlace);
        m_goodsDetailButton->setImage(ui::Image::named(m_goodsImageName));
        m_goodsDetailButton->hide();
        connect(m_goodsDetailButton, &ui::Button::clicked, this, &TRVReciveCellBase::goodsDetailButtonTouched);
    }
    return m_goodsDetailButton;
}

void TRVReciveCellBase::setGoodsDetailShown(bool shown)
{
    // Hiding does not go through goodsDetailButton(), which would make a button just to hide it.
    if (shown)
        goodsDetailButton()->show();
    else if (m_goodsDetailButton)
        m_goodsDetailButton->hide();
}

bool TRVReciveCellBase::isGoodsDetailShown() const
{
    // isVisibleTo(this) ignores whether the cell itself is on screen, so the answer is also right
    // for a row that is filled but not yet shown.
    return m_goodsDetailButton && m_goodsDetailButton->isVisibleTo(this);
}

void TRVReciveCellBase::placeMemoImage(const QRect& place)
{
    // The place is kept even when there is no pen, since memoImageView() needs it if the pen is
    // made after the layout. The goods button and the memo line work the same way.
    m_memoImagePlace = place;
    if (m_memoImageView)
        m_memoImageView->setGeometry(place);
}

void TRVReciveCellBase::placeGoodsDetailButton(const QRect& place)
{
    m_goodsDetailPlace = place;
    if (m_goodsDetailButton)
        m_goodsDetailButton->setGeometry(place);
}

ui::Label* TRVReciveCellBase::addLabel(qreal fontSize, const QColor& colour)
{
    auto* label = new ui::Label(ui::Font::system(fontSize), m_mainView);
    label->setTextColor(colour);
    return label;
}

QWidget* TRVReciveCellBase::addLine(QWidget* parent)
{
    auto* line = new QWidget(parent);
    fill(line, kLine);
    return line;
}

void TRVReciveCellBase::setGoodsImageCount(qint64 count)
{
    // A count of 0 or less gives the plain picture; 2 gives "media_uploaded2". The name is stored
    // first, so it holds whether or not the button has been made.
    m_goodsImageName = count < 1 ? QStringLiteral("fill_order_goods_info_light")
                                 : QStringLiteral("media_uploaded%1").arg(count);
    if (m_goodsDetailButton)
        m_goodsDetailButton->setImage(ui::Image::named(m_goodsImageName));
}

void TRVReciveCellBase::setMemo(const QString& memo)
{
    // Set before memoLabel() is called, because a label made there takes this colour. It is also
    // kept when no label is made, so one asked for later to show a text for "no memo" comes out
    // blue.
    m_memoColour = memo.isEmpty() ? QColor(54, 141, 226) : QColor(60, 60, 60);
    // An empty memo makes no label, but a reused row that already has one must still have the
    // previous shipment's text cleared.
    if (m_memoLabel || !memo.isEmpty()) {
        memoLabel()->setText(memo);
        m_memoLabel->setTextColor(m_memoColour);
    }
    if (!memo.isEmpty())
        memoImageView()->show();
    else if (m_memoImageView)
        m_memoImageView->hide();
    // The pen's left edge depends on the width of the memo text, so a new memo has to move it.
    setNeedsLayout();
}

// Heights must be measured with the text returned here, not with the server's step: the
// replacement text can take a different number of lines.
QString TRVReciveCellBase::latestStepShown(const std::optional<QString>& status, const QString& step)
{
    return TRVWaybillRouteRules::isStatusException(status) ? TRVLocalizedString("运单状态异常") : step;
}

// Only the height beyond one line counts: a step measured 52 high at this width gives 52 - 26 =
// 26, and one that fits in 26 gives 0.
int TRVReciveCellBase::statusGrowth(const QString& step, int width)
{
    return TRVGrowingText::height(step, ui::Font::system(kStatusFontSize), width, StatusLineHeight) - StatusLineHeight;
}

// A step measured 44 high grows by 18 over 26, which becomes 18 + 26 - 24 = 20 over a line of 24,
// so the label ends up 24 + 20 = 44 high. A step that does not grow stays at 0, without the
// difference of 2.
int TRVReciveCellBase::statusGrowth(const QString& step, int width, int lineHeight)
{
    const int growth = statusGrowth(step, width);
    return growth > 0 ? growth + StatusLineHeight - lineHeight : 0;
}

void TRVReciveCellBase::run(const Block& block)
{
    // Calling an empty std::function throws, so a tap with no block set does nothing.
    if (block)
        block();
}

void TRVReciveCellBase::memoEditButtonTouched() { run(m_showMemoEditBlock); }
void TRVReciveCellBase::goodsDetailButtonTouched() { run(m_showGoodsDetailBlock); }

// --- Not delivered

int TRVReciveUnSignedCell::rowHeightWithStyle(uint style)
{
    // Each height is the base row of 145 plus its blocks: 54 for the select button, 45 for the
    // chosen point, and 54 + 45 = 99 for the point with cancel and change. These must agree with
    // kServicePointHeights and the table in setStyle.
    switch (style) {
    case 1:
        return 199;
    case 2:
        return 190;
    case 3:
        return 244;
    default:
        return 145;
    }
}

// The texts and width have to be those the cell will have, because layoutSubviews repeats this sum
// from its labels and its content width. In style 3, a step grown by 18 and a point name grown by
// 20 give 244 + 18 + 20 = 282.
int TRVReciveUnSignedCell::rowHeight(uint style, const QString& step, const QString& from, const QString& to,
                                     const QString& point, int width)
{
    return rowHeightWithStyle(style) + growth(step, from, to, width) + pointGrowth(style, point, width);
}

// A long point's name (a national park's branch) wraps between its words.
int TRVReciveUnSignedCell::pointGrowth(uint style, const QString& point, int width)
{
    // The first test also keeps the index inside the four entries of the table. Styles without a
    // point block ignore the name, even if one is passed.
    if (style > 3 || kServicePointHeights[style] == 0)
        return 0;
    return TRVGrowingText::height(point, ui::Font::system(kPointFontSize), width - kPointMargins, kPointLineHeight) -
           kPointLineHeight;
}

int TRVReciveUnSignedCell::growth(const QString& step, const QString& from, const QString& to, int width)
{
    // The places and the step have different room: the places use the width less 30, the step the
    // width less 110, as it stands between the route picture and the goods button.
    return TRVRouteCities::growth(from, to, width - 30) + statusGrowth(step, width - kUnSignedStatusMargins);
}

TRVReciveUnSignedCell::TRVReciveUnSignedCell() : TRVReciveCellBase(reuseIdentifier())
{
    setSelectionStyle(SelectionStyle::None);
    fill(contentView(), QColor(242, 242, 242));
    m_leftAddLabel = addLabel(12, QColor(109, 109, 114));
    m_leftAddLabel->setObjectName(QStringLiteral("leftAddLabel"));
    m_arrowImageView = new ui::ImageView(ui::Image::named(QStringLiteral("route_right_arrow")), m_mainView);
    m_rightAddLabel = addLabel(12, QColor(109, 109, 114));
    m_rightAddLabel->setObjectName(QStringLiteral("rightAddLabel"));
    // Places of more lines or fewer move what stands under them.
    for (ui::Label* place : {m_leftAddLabel, m_rightAddLabel})
        connect(place, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
    m_routeImageView = new ui::ImageView(m_mainView);
    setRouteImageName(QStringLiteral("delivering"));

    m_servicePointView = new QWidget(m_mainView);
    m_servicePointNameLabel = new ui::Label(m_servicePointView);
    m_servicePointNameLabel->setFont(ui::Font::system(13));
    m_servicePointNameLabel->setTextColor(QColor(109, 109, 114));
    m_servicePointNameLabel->setText(TRVLocalizedString("自取服务点") + QLatin1Char(':'));
    m_servicePointLabel = new ui::Label(m_servicePointView);
    m_servicePointLabel->setObjectName(QStringLiteral("servicePointLabel"));
    m_servicePointLabel->setFont(ui::Font::system(kPointFontSize));
    m_servicePointLabel->setTextColor(QColor(51, 153, 255));
    m_servicePointLabel->setNumberOfLines(0);
    // The name may wrap, so a new one can change the height of its block and move the buttons
    // under it.
    connect(m_servicePointLabel, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
    m_tipLabel = new ui::Label(m_servicePointView);
    m_tipLabel->setFont(ui::Font::system(12));
    m_tipLabel->setTextColor(QColor(109, 109, 114));
    m_remainTime = new ui::Label(m_servicePointView);
    m_remainTime->setObjectName(QStringLiteral("remainTime"));
    m_remainTime->setFont(ui::Font::system(12));
    m_remainTime->setTextColor(kRed);
    m_remainTime->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_showServicePointButton = new ui::Button(ui::Button::Type::Custom, m_servicePointView);
    m_showServicePointButton->setObjectName(QStringLiteral("showServicePointButton"));
    connect(m_showServicePointButton, &ui::Button::clicked, this,
            &TRVReciveUnSignedCell::showServicePointButtonTouched);
    // A plain child widget whose geometry the layout never touches. On a row narrower than 415 the
    // edge of the block clips it.
    addLine(m_servicePointView)->setGeometry(15, 0, 400, 1);

    m_functionView = new QWidget(m_mainView);
    addLine(m_functionView)->setGeometry(15, 0, 400, 1);
    m_selectServicePointButton = addActionButton(m_functionView, TRVLocalizedString("服务点自取"),
                                                 &TRVReciveUnSignedCell::selectServicePointButtonTouched);
    m_selectServicePointButton->setObjectName(QStringLiteral("selectServicePointButton"));
    m_cancelSelectButton = addActionButton(m_functionView, TRVLocalizedString("取消自取"),
                                           &TRVReciveUnSignedCell::cancelSelectButtonTouched);
    m_cancelSelectButton->setObjectName(QStringLiteral("cancelSelectButton"));
    m_changeSelectButton = addActionButton(m_functionView, TRVLocalizedString("更改服务点"),
                                           &TRVReciveUnSignedCell::changeSelectButtonTouched);
    m_changeSelectButton->setObjectName(QStringLiteral("changeSelectButton"));
    // Starts with both block heights at 0, so the first layout hides the point block and the
    // button block.
    setStyle(0);
}

ui::Button* TRVReciveUnSignedCell::addActionButton(QWidget* parent, const QString& title,
                                                   void (TRVReciveUnSignedCell::*touched)())
{
    auto* button = new ui::Button(ui::Button::Type::Custom, parent);
    button->setTitle(title);
    button->setFont(ui::Font::system(13));
    button->setCornerRadius(4);
    // Gives a new button its border and title colour, which depend on the enabled state, and shows
    // it.
    setButtonEnabled(button, true);
    connect(button, &ui::Button::clicked, this, touched);
    return button;
}

void TRVReciveUnSignedCell::setButtonEnabled(ui::Button* button, bool enabled)
{
    const QColor colour = enabled ? kRed : kGrey;
    button->setBorder(1, colour);
    button->setTitleColor(colour);
    button->setEnabled(enabled);
    // Enabling also reveals the button, which matters for the select and change buttons: they
    // share one place in the row.
    if (enabled)
        button->show();
}

void TRVReciveUnSignedCell::setRouteImageName(const QString& name)
{
    m_routeImageName = name;
    m_routeImageView->setImage(ui::Image::named(name));
}

void TRVReciveUnSignedCell::setStyle(uint style)
{
    static const int function[] = {0, 54, 0, 45};
    // Leaves before the two tables are indexed, as each has entries for 0 to 3 only.
    if (style > 3)
        return;
    m_style = style;
    // Only the cell's own blocks change here; the table's row height does not, so the list has to
    // give the row the height for the same style.
    m_servicePointHeight = kServicePointHeights[style];
    m_functionHeight = function[style];
    setNeedsLayout();
}

// The blocks are laid out from the style and the latest step: the list sets
// the row's height to what rowHeight gives for them.
void TRVReciveUnSignedCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // Falls back to 320 while the content view has no width yet, so the text is never measured
    // against a negative room.
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    // Kept apart from the full growth because the picture, the step and the goods button move down
    // only by the places' extra lines, while everything below the step moves by both.
    const int cities = TRVRouteCities::growth(m_leftAddLabel->text(), m_rightAddLabel->text(), width - 30);
    const int grown = growth(statusLabel()->text(), m_leftAddLabel->text(), m_rightAddLabel->text(), width);
    const int point = pointGrowth(m_style, m_servicePointLabel->text(), width);
    const int height = rowHeightWithStyle(m_style) + grown + point;
    // The 8 left free above the body is part of the row's height and shows the grey background
    // between rows.
    m_mainView->setGeometry(0, 8, width, height - 8);
    waybillNumLabel()->setGeometry(15, 4, 130, 28);
    memoEditButton()->setGeometry(width - 175, 4, 160, 28);
    placeMemoLabel(QRect(width - 155, 4, 140, 28));
    // Counted from the right: 15 margin, the memo text, a gap of 4 and the 14 wide pen. With a
    // width of 320 and a text 50 wide, the pen starts at 237 and ends at 251, and the text starts
    // at 255.
    placeMemoImage(QRect(width - 15 - 14 - memoTextWidth() - 4, 11, 14, 14));
    TRVRouteCities::place(m_leftAddLabel, m_arrowImageView, m_rightAddLabel, 15, 36, width - 30);
    // The step, its time and the goods button stand under the places' lines.
    m_routeImageView->setGeometry(15, 74 + cities, 36, 36);
    // With 15 from the places and 18 from the step, grown is 33: the label starts at 83 and is 26
    // + 33 - 15 = 44 high, ending at 127, exactly where the time begins (94 + 33).
    statusLabel()->setGeometry(60, 68 + cities, width - kUnSignedStatusMargins, StatusLineHeight + grown - cities);
    datetimeLabel()->setGeometry(60, 94 + grown, width - kUnSignedStatusMargins, 20);
    placeGoodsDetailButton(QRect(width - 45, 74 + cities, 30, 30));

    // The blocks below the base row, as tall as the style makes them.
    const int top = rowHeightWithStyle(0) - 8 + grown;
    // The top leaves out the 8 above the body. In style 3 without growth the point block starts at
    // 137, the buttons at 137 + 54 = 191, and they end at 236, which is the body's height, 244 -
    // 8.
    m_servicePointView->setVisible(m_servicePointHeight > 0);
    m_servicePointView->setGeometry(0, top, width, m_servicePointHeight + point);
    m_servicePointNameLabel->setGeometry(15, 4, 80, 20);
    m_servicePointLabel->setGeometry(kPointLeft, 4, width - kPointMargins, kPointLineHeight + point);
    // Lies over the name and grows with it, so every line of a wrapped name can be tapped.
    m_showServicePointButton->setGeometry(kPointLeft, 0, width - kPointMargins, 24 + point);
    m_tipLabel->setGeometry(15, 24 + point, width - 150, 20);
    m_remainTime->setGeometry(width - 135, 24 + point, 120, 20);
    m_functionView->setVisible(m_functionHeight > 0);
    m_functionView->setGeometry(0, top + m_servicePointHeight + point, width, m_functionHeight);
    // Centres the 30 high buttons: 12 in the block of 54, 7 in the one of 45. In styles without
    // the block the value is negative, but the block is hidden.
    const int buttonY = (m_functionHeight - 30) / 2;
    // Select and change get the same rectangle, and the layout does not choose between them;
    // whoever fills the row must leave only one visible.
    m_selectServicePointButton->setGeometry(width - 105, buttonY, 90, 30);
    m_changeSelectButton->setGeometry(width - 105, buttonY, 90, 30);
    m_cancelSelectButton->setGeometry(width - 205, buttonY, 90, 30);
}

void TRVReciveUnSignedCell::showServicePointButtonTouched() { run(m_showServicePointDetailBlock); }
void TRVReciveUnSignedCell::selectServicePointButtonTouched() { run(m_selectServicePointBlock); }
void TRVReciveUnSignedCell::cancelSelectButtonTouched() { run(m_cancelSelectServicePointBlock); }
void TRVReciveUnSignedCell::changeSelectButtonTouched() { run(m_changeSelectServicePointBlock); }

// --- Delivered

TRVReciveSignedCell::TRVReciveSignedCell() : TRVReciveCellBase(reuseIdentifier())
{
    setSelectionStyle(SelectionStyle::None);
    // The view paints this line itself, so there is no child widget; the number returned is what
    // the layout uses to move it.
    m_line = m_mainView->addLine(kLine);
}

// Highlights only while the list edits.
void TRVReciveSignedCell::willTransitionToState(States state)
{
    // The base class is told first, then the highlighting follows the new state. The same is done
    // again when the transition ends.
    TRVReciveCellBase::willTransitionToState(state);
    TRVSegmentedListViews::followEditingState(this, int(state));
}

void TRVReciveSignedCell::didTransitionToState(States state)
{
    TRVReciveCellBase::didTransitionToState(state);
    TRVSegmentedListViews::followEditingState(this, int(state));
}

int TRVReciveSignedCell::rowHeight(const QString& step, int width)
{
    // The result is at least 70, and a wrapped step adds only what its lines need beyond the 24
    // they already have.
    return RowHeight + statusGrowth(step, width - kSignedStatusMargins, kSignedStatusLineHeight);
}

// A step that wraps takes the lines it needs; the time and the row's foot move down with it.
void TRVReciveSignedCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    // Measured from the label's own text, so the list must have asked for the height with the same
    // step. With a growth of 20 the row is 90 high, the step 44, the time stands at 66 and the
    // line at 89.
    const int height = rowHeight(statusLabel()->text(), width);
    const int growth = height - RowHeight;
    m_mainView->setGeometry(0, 0, width, height);
    waybillNumLabel()->setGeometry(15, 2, 130, 24);
    memoEditButton()->setGeometry(width - 205, 2, 150, 24);
    placeMemoLabel(QRect(width - 185, 2, 130, 24));
    // The memo ends at 55 from the right edge, which leaves the goods button its own room; the 18
    // is the pen's 14 and a gap of 4.
    placeMemoImage(QRect(width - 55 - memoTextWidth() - 18, 7, 14, 14));
    placeGoodsDetailButton(QRect(width - 45, 0, 30, 26));
    statusLabel()->setGeometry(15, 24, width - kSignedStatusMargins, kSignedStatusLineHeight + growth);
    datetimeLabel()->setGeometry(15, 46 + growth, width - kSignedStatusMargins, 20);
    m_mainView->setLine(m_line, QRect(8, height - 1, width - 8, 1));
}
