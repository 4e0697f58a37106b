/*
 * Builds and lays out the rows of the sent list. The base class makes the card, the number and the
 * memo button with its pen; each row type adds its own views to the card and places everything in
 * layoutSubviews. The undelivered row has no fixed height: rowHeight and layoutSubviews add the
 * same growth for wrapped places and a wrapped step, so a change to one has to be made in the
 * other. The delivered row keeps one height.
 */
#include "UI/HKMCTW/Home/Send/SendCell/TRVSendCells_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/PagedList/TRVSegmentedListViews.h"
#include "UI/Common/ReceivedList/TRVReciveCells.h"
#include "UI/Common/WaybillRoute/TRVRouteCities.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"

#include <QFontMetrics>

namespace {

ui::Label* sendLabel(QWidget* parent, qreal size, const QColor& colour, const QString& name)
{
    auto* label = new ui::Label(parent);
    label->setObjectName(name);
    label->setFont(ui::Font::system(size));
    label->setTextColor(colour);
    return label;
}

} // namespace

TRVSendCellBase_HMT::TRVSendCellBase_HMT(const QString& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    TRVSegmentedListViews::fill(contentView(), QColor(245, 245, 245));
    // The row's white card, ruled off from the grey between rows by a thin grey line.
    auto* card = new ui::View(contentView());
    card->setObjectName(QStringLiteral("mainView"));
    card->setBackgroundColor(Qt::white);
    card->setBorder(1, QColor(220, 220, 220));
    // The row types hang their own views on this card as well, so their coordinates count from its
    // corner and moving it moves the whole row.
    m_mainView = card;
    m_waybillNumLabel = sendLabel(m_mainView, 15, Qt::black, QStringLiteral("waybillNumLabel"));
    m_penImageView = new ui::ImageView(ui::Image::named(QStringLiteral("memo_pen")), m_mainView);
    m_commentsButton = new ui::Button(ui::Button::Type::Custom, m_mainView);
    m_commentsButton->setObjectName(QStringLiteral("commentsButton"));
    m_commentsButton->setFont(ui::Font::system(12));
    m_commentsButton->setTitleColor(QColor(51, 153, 255));
    m_commentsButton->setContentAlignment(ui::Button::Alignment::Right);
    // The block is looked up at the touch, so a reused cell runs the one set last, and a cell
    // without a block ignores the touch.
    connect(m_commentsButton, &ui::Button::clicked, this, [this] {
        if (m_memoBlock)
            m_memoBlock();
    });
}

// The shared helper is told the state after the base class has handled it, here as the change
// begins and again in didTransitionToState when it ends.
void TRVSendCellBase_HMT::willTransitionToState(States state)
{
    ui::TableViewCell::willTransitionToState(state);
    TRVSegmentedListViews::followEditingState(this, int(state));
}

void TRVSendCellBase_HMT::didTransitionToState(States state)
{
    ui::TableViewCell::didTransitionToState(state);
    TRVSegmentedListViews::followEditingState(this, int(state));
}

// An empty memo shows the invitation to add one and hides the pen. A new layout is needed each
// time because the pen's place depends on the width of the text.
void TRVSendCellBase_HMT::setMemo(const QString& memo)
{
    m_commentsButton->setTitle(memo.isEmpty() ? TRVLocalizedString("添加备注") : memo);
    m_penImageView->setVisible(!memo.isEmpty());
    setNeedsLayout();
}

// The pen stands just before the memo, which keeps to the right.
void TRVSendCellBase_HMT::placeMemo(int width, int top)
{
    m_commentsButton->setGeometry(width - 165, top, 150, 28);
    // The text counts for at most the button's 150. In a row 320 wide, a memo of 60 starts at 245
    // and the pen stands at 227 to 241, four before it; a longer memo stops pushing the pen at
    // 137.
    const int text = qMin(150, QFontMetrics(m_commentsButton->font()).horizontalAdvance(m_commentsButton->title()));
    m_penImageView->setGeometry(width - 15 - text - 18, top + 7, 14, 14);
}

namespace {
// The room right of the state picture.
constexpr int kStatusMargins = 75;
// The step's height before any growth. It starts at 60, which puts its time at 86; both figures in
// layoutSubviews rest on this one.
constexpr int kStatusLineHeight = 26;
} // namespace

int TRVSendUnSignedCell_HMT::rowHeight(const QString& step, const QString& from, const QString& to, int width)
{
    // The widths are those layoutSubviews gives the labels, 290 for the places and 245 for the
    // step in a row 320 wide. Measuring with others would wrap the text differently and cut it off
    // or leave a gap.
    return RowHeight + TRVRouteCities::growth(from, to, width - 30) +
           TRVReciveCellBase::statusGrowth(step, width - kStatusMargins);
}

TRVSendUnSignedCell_HMT::TRVSendUnSignedCell_HMT() : TRVSendCellBase_HMT(reuseIdentifier())
{
    m_leftAddLabel = sendLabel(m_mainView, 12, QColor(109, 109, 114), QStringLiteral("leftAddLabel"));
    m_arrowImageView = new ui::ImageView(ui::Image::named(QStringLiteral("route_right_arrow")), m_mainView);
    m_rightAddLabel = sendLabel(m_mainView, 12, QColor(109, 109, 114), QStringLiteral("rightAddLabel"));
    // Places of more lines or fewer move what stands under them.
    for (ui::Label* place : {m_leftAddLabel, m_rightAddLabel})
        connect(place, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
    m_routeImageView = new ui::ImageView(ui::Image::named(QStringLiteral("delivering")), m_mainView);
    m_statusLabel = sendLabel(m_mainView, 15, Qt::black, QStringLiteral("statusLabel"));
    // The whole step, on as many lines as it takes: the row grows for them.
    m_statusLabel->setNumberOfLines(0);
    // A step of more lines or fewer moves its time.
    connect(m_statusLabel, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
    m_datetimeLabel = sendLabel(m_mainView, 12, QColor(190, 190, 190), QStringLiteral("datetimeLabel"));
}

void TRVSendUnSignedCell_HMT::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // Before the content view has a width, 320 stands in, so the label widths derived from it
    // don't turn negative.
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    const int cities = TRVRouteCities::growth(m_leftAddLabel->text(), m_rightAddLabel->text(), width - 30);
    const int step = TRVReciveCellBase::statusGrowth(m_statusLabel->text(), width - kStatusMargins);
    // The card starts 8 down and is 8 shorter than the row, which leaves the grey band above it:
    // 109 of 117 without growth.
    m_mainView->setGeometry(0, 8, width, RowHeight - 8 + cities + step);
    waybillNumLabel()->setGeometry(15, 4, 140, 28);
    placeMemo(width, 4);
    TRVRouteCities::place(m_leftAddLabel, m_arrowImageView, m_rightAddLabel, 15, 36, width - 30);
    // The state picture, the step and its time stand under the places' lines.
    m_routeImageView->setGeometry(15, 66 + cities, 36, 36);
    // A step that grows by 20 is 46 high and ends at 106, just where its time then begins.
    m_statusLabel->setGeometry(60, 60 + cities, width - kStatusMargins, kStatusLineHeight + step);
    m_datetimeLabel->setGeometry(60, 86 + cities + step, width - kStatusMargins, 20);
}

TRVSendSignedCell_HMT::TRVSendSignedCell_HMT() : TRVSendCellBase_HMT(reuseIdentifier())
{
    // Replaces the size 15 the base constructor has just set, as this row shows little besides the
    // number.
    waybillNumLabel()->setFont(ui::Font::system(17));
    m_line = new QWidget(m_mainView);
    TRVSegmentedListViews::fill(m_line, QColor(220, 220, 220));
}

void TRVSendSignedCell_HMT::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    // The card fills the whole row, so rows are parted by the thin line at 48 instead of a grey
    // band. The memo button, 28 high from 10, has 10 free above it and 10 down to that line.
    m_mainView->setGeometry(0, 0, width, RowHeight);
    waybillNumLabel()->setGeometry(15, 0, 150, RowHeight - 1);
    placeMemo(width, 10);
    m_line->setGeometry(8, RowHeight - 1, width - 8, 1);
}
