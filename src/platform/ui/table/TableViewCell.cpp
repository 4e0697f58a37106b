/*
 * Builds a standard table row out of lazily made labels, a picture, an accessory and an editing
 * control, and paints the background and separator itself. The setters store state and then ask
 * for a repaint, a layout or both. Layout starts from contentArea(), which turns the editing
 * control, accessory and swipe offset into the content rectangle, and layoutSubviews() then
 * arranges the views according to the style. setNeedsLayout() can postpone that work until the
 * outermost LayoutBatch ends, whereas the accessors, the accessory setters and a resize lay out
 * directly, even inside a batch.
 */
#include "table/TableViewCell.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QtMath>

#include <functional>
#include <limits>
#include <vector>
#include <QPainter>

namespace ui {

namespace {

constexpr int SideMargin = 15;
// Between a value-style row's title and its value.
constexpr int ValueGap = 8;

// The lines `label`'s text takes at `width`.
int linesTaken(const Label* label, int width)
{
    // No room counts as more lines than any limit, so the Value1 search rejects a width that
    // leaves the value nothing.
    if (width <= 0)
        return std::numeric_limits<int>::max();
    // Rounding absorbs fractions in the font metrics: a measured height of 36 over a line height
    // of 17.6 is 2.05, hence 2 lines.
    return qRound(measureText(label->text(), label->font(), width).height() / QFontMetricsF(label->font()).height());
}

// The widest word of `text`: a narrower line would break it.
qreal widestWord(const QString& text, const QFont& font)
{
    qreal widest = 0;
    // Only spaces separate words here, and runs of them are skipped; an empty text gives 0.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = qMax(widest, textAdvance(word, font));
    return widest;
}
const QColor Tint(0, 122, 255);

// The small drawings at the row's edges: accessories and editing controls.
class Glyph : public QWidget
{
public:
    // Check and Checked are two states of one control and share size and mouse handling, which
    // lets setKind() swap them in place.
    enum class Kind { Disclosure, Checkmark, Detail, Delete, Check, Checked };
    Glyph(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
    {
        // The other kinds let the mouse through to the row, so a touch on a check circle is a
        // touch on the row itself.
        const bool touchable = kind == Kind::Detail || kind == Kind::Delete;
        setAttribute(Qt::WA_TransparentForMouseEvents, !touchable);
        resize(kind == Kind::Disclosure ? QSize(8, 13) : kind == Kind::Checkmark ? QSize(14, 11) : QSize(22, 22));
    }
    void setKind(Kind kind)
    {
        // Only the drawing changes: size and mouse transparency stay as the constructor set them
        // for the first kind.
        m_kind = kind;
        update();
    }
    std::function<void()> onTap;

protected:
    // Accepting the press keeps it from going on to the row and makes this widget receive the
    // matching release.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A finger that slides off before release cancels the tap.
        if (rect().contains(event->position().toPoint()) && onTap)
            onTap();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset of one pixel keeps the outline's stroke inside the widget: a 22 pixel glyph
        // gets a circle 20 wide.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        switch (m_kind) {
        case Kind::Disclosure:
            painter.setPen(QPen(QColor(199, 199, 204), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QPolygonF({QPointF(1.5, 1.5), QPointF(6.5, 6.5), QPointF(1.5, 11.5)}));
            break;
        case Kind::Checkmark:
            painter.setPen(QPen(Tint, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QPolygonF({QPointF(1.5, 5.5), QPointF(5, 9.5), QPointF(12.5, 1.5)}));
            break;
        case Kind::Detail:
            painter.setPen(QPen(Tint, 1.2));
            painter.drawEllipse(r);
            painter.setFont(Font::boldSystem(14));
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("i"));
            break;
        case Kind::Delete:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 59, 48));
            painter.drawEllipse(r);
            painter.fillRect(QRectF(6, 10, 10, 2), Qt::white);
            break;
        case Kind::Check:
            painter.setPen(QPen(QColor(199, 199, 204), 1.2));
            painter.drawEllipse(r);
            break;
        case Kind::Checked:
            painter.setPen(Qt::NoPen);
            painter.setBrush(Tint);
            painter.drawEllipse(r);
            painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(QPolygonF({QPointF(6, 11), QPointF(9.5, 14.5), QPointF(16, 7.5)}));
            break;
        }
    }

private:
    Kind m_kind;
};

} // namespace

// Only the content view is made here. The labels and the picture come with the first call of their
// accessors, so a row that never asks for them doesn't pay for them.
TableViewCell::TableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : ReusableCell(reuseIdentifier, parent), m_style(style)
{
    resize(320, 44);
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    backgroundChanged();
}

// Both colours count because paintEvent() fills with one or the other: a single translucent one
// means the table must still be drawn beneath. Each setter of a background colour has to call
// this.
void TableViewCell::backgroundChanged()
{
    // A row filled with opaque colours covers its place: the table under it is not drawn there.
    setAttribute(Qt::WA_OpaquePaintEvent, m_background.alpha() == 255 && m_selectedBackground.alpha() == 255);
    update();
}

Label* TableViewCell::textLabel()
{
    if (!m_textLabel) {
        m_textLabel = new Label(m_contentView);
        m_textLabel->setObjectName(QStringLiteral("textLabel"));
        if (m_style == Style::Value2) {
            m_textLabel->setFont(Font::boldSystem(12));
            m_textLabel->setTextColor(Tint);
            m_textLabel->setTextAlignment(Qt::AlignRight);
        }
        // Only Value1 divides the line according to its texts, so only there does a new text need
        // a new layout; the other styles place their labels by the row's size and picture alone.
        if (m_style == Style::Value1)
            connect(m_textLabel, &Label::textChanged, this, [this] { layoutSubviews(); });
        m_textLabel->show();
        // Laid out directly, not through setNeedsLayout(), so the label has its geometry when the
        // caller gets it, even while a batch is held.
        layoutSubviews();
    }
    return m_textLabel;
}

Label* TableViewCell::detailTextLabel()
{
    if (!m_detailLabel) {
        m_detailLabel = new Label(m_contentView);
        m_detailLabel->setObjectName(QStringLiteral("detailTextLabel"));
        switch (m_style) {
        case Style::Subtitle:
            m_detailLabel->setFont(Font::system(12));
            break;
        case Style::Value1:
            m_detailLabel->setTextColor(QColor(142, 142, 147));
            m_detailLabel->setTextAlignment(Qt::AlignRight);
            connect(m_detailLabel, &Label::textChanged, this, [this] { layoutSubviews(); });
            break;
        case Style::Value2:
            m_detailLabel->setFont(Font::system(15));
            break;
        case Style::Default:
            // The default style has no place for a detail text, yet the caller still gets a label
            // it can set; it just stays hidden.
            m_detailLabel->hide();
            break;
        }
        if (m_style != Style::Default)
            m_detailLabel->show();
        layoutSubviews();
    }
    return m_detailLabel;
}

ImageView* TableViewCell::imageView()
{
    if (!m_imageView) {
        m_imageView = new ImageView(m_contentView);
        m_imageView->setObjectName(QStringLiteral("imageView"));
        m_imageView->setContentMode(ImageView::ContentMode::Center);
        m_imageView->show();
        // The layout reads the image itself: while it is null the view has no size and the text
        // starts at the side margin.
        layoutSubviews();
    }
    return m_imageView;
}

void TableViewCell::setAccessoryType(Accessory accessory)
{
    // The type is kept even while a custom view takes its place, so the drawing can return once
    // that view is removed.
    m_accessory = accessory;
    delete m_accessoryDrawing;
    m_accessoryDrawing = nullptr;
    if (accessory != Accessory::None && !m_accessoryView) {
        const Glyph::Kind kind = accessory == Accessory::DisclosureIndicator ? Glyph::Kind::Disclosure
                                 : accessory == Accessory::Checkmark         ? Glyph::Kind::Checkmark
                                                                             : Glyph::Kind::Detail;
        auto* glyph = new Glyph(kind, this);
        glyph->setObjectName(QStringLiteral("accessory"));
        glyph->onTap = [this] { Q_EMIT accessoryButtonTapped(); };
        glyph->show();
        m_accessoryDrawing = glyph;
    }
    layoutSubviews();
}

void TableViewCell::setAccessoryView(QWidget* view)
{
    // Setting the same view again must stop here, or the delete below would destroy the very view
    // being set.
    if (m_accessoryView == view)
        return;
    delete m_accessoryView.data();
    m_accessoryView = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    // Goes through the kept type: a new view drops the drawing, a null view brings it back, and
    // the row is laid out in both cases.
    setAccessoryType(m_accessory);
}

void TableViewCell::setSelectionStyle(SelectionStyle style)
{
    m_selectionStyle = style;
    update();
}

void TableViewCell::setBackgroundColor(const QColor& color)
{
    m_background = color;
    backgroundChanged();
}

void TableViewCell::setSelectedBackgroundColor(const QColor& color)
{
    m_selectedBackground = color;
    backgroundChanged();
}

void TableViewCell::setSelected(bool selected, bool animated)
{
    ReusableCell::setSelected(selected, animated);
    // The cast holds because setEditingControl() makes a Glyph for every control but None.
    if (m_editingControl == EditingControl::Check)
        static_cast<Glyph*>(m_editingDrawing)->setKind(selected ? Glyph::Kind::Checked : Glyph::Kind::Check);
    update();
}

void TableViewCell::setHighlighted(bool highlighted, bool animated)
{
    ReusableCell::setHighlighted(highlighted, animated);
    // Uses the members, not the accessors, which would create labels the row never asked for.
    if (m_textLabel)
        m_textLabel->setHighlighted(highlighted);
    if (m_detailLabel)
        m_detailLabel->setHighlighted(highlighted);
    update();
}

void TableViewCell::setSeparator(bool shown, int leftInset, int rightInset, const QColor& color)
{
    if (m_separatorShown == shown && m_separatorColor == color && m_separatorInsets == std::pair(leftInset, rightInset))
        return;
    m_separatorShown = shown;
    m_separatorColor = color;
    m_separatorInsets = {leftInset, rightInset};
    // The line lies in the row's last pixel line, so that strip is all that needs repainting,
    // whatever the insets.
    update(0, height() - 1, width(), 1);
}

QRect TableViewCell::separatorRect() const
{
    if (!m_separatorShown)
        return {};
    // A 320 by 44 row with insets 15 and 0 gives a line at x 15, y 43, 305 wide; insets wider than
    // the row give width 0.
    return QRect(m_separatorInsets.first, height() - 1,
                 qMax(0, width() - m_separatorInsets.first - m_separatorInsets.second), 1);
}

void TableViewCell::setEditingControl(EditingControl control)
{
    if (m_editingControl == control)
        return;
    m_editingControl = control;
    delete m_editingDrawing;
    m_editingDrawing = nullptr;
    if (control != EditingControl::None) {
        // A new check circle takes the row's present selection; setSelected() keeps it in step
        // from then on.
        auto* glyph = new Glyph(control == EditingControl::Delete ? Glyph::Kind::Delete
                                : isSelected()                    ? Glyph::Kind::Checked
                                                                  : Glyph::Kind::Check,
                                this);
        glyph->setObjectName(control == EditingControl::Delete ? QStringLiteral("deleteControl")
                                                               : QStringLiteral("checkControl"));
        // Set for both kinds, but the check circle lets the mouse through, so only the delete
        // circle ever emits this.
        glyph->onTap = [this] { Q_EMIT deleteControlTapped(); };
        glyph->show();
        m_editingDrawing = glyph;
    }
    setNeedsLayout();
}

void TableViewCell::setEditingState(States state)
{
    if (m_state == state)
        return;
    // During this call editingState() still returns the old state; during the one after the
    // assignment it returns the new one.
    willTransitionToState(state);
    m_state = state;
    didTransitionToState(state);
}

void TableViewCell::setSwipeOffset(int offset)
{
    m_swipeOffset = offset;
    setNeedsLayout();
}

// The content reaches from the editing control to the accessory, which keeps
// the side margin to the right edge.
QRect TableViewCell::contentArea() const
{
    // A 320 wide row with an editing control and a disclosure arrow 8 wide has left 38 and right
    // 320 - 8 - 15 = 297, so the content is 259 wide. A swipe of 80 moves its x to -42 but keeps
    // the width, so texts don't wrap anew while the row slides.
    const int left = m_editingControl != EditingControl::None ? EditingWidth : 0;
    int right = width();
    if (const QWidget* accessory = m_accessoryView ? m_accessoryView.data() : m_accessoryDrawing)
        right -= accessory->width() + SideMargin;
    return QRect(left - m_swipeOffset, 0, qMax(0, right - left), height());
}

namespace {

// The number of batches held, shared by all rows; batches may nest.
int layoutBatches = 0;

std::vector<QPointer<TableViewCell>>& rowsWaitingForLayout()
{
    // Guarded pointers, because a row may be destroyed while it waits.
    static std::vector<QPointer<TableViewCell>> rows;
    return rows;
}

} // namespace

void TableViewCell::setNeedsLayout()
{
    if (layoutBatches == 0) {
        layoutSubviews();
        return;
    }
    // The flag keeps a row in the list once, however many setters ask during the batch.
    if (!m_layoutWaiting) {
        m_layoutWaiting = true;
        rowsWaitingForLayout().emplace_back(this);
    }
}

TableViewCell::LayoutBatch::LayoutBatch() { ++layoutBatches; }

TableViewCell::LayoutBatch::~LayoutBatch()
{
    // Only the end of the outermost batch lays rows out.
    if (--layoutBatches > 0)
        return;
    // Laid out with no batch held: a row that asks again while it lays out is laid out at once.
    const std::vector<QPointer<TableViewCell>> rows = std::exchange(rowsWaitingForLayout(), {});
    // The shared list was emptied before this loop, so a batch opened by a row's own layout fills
    // a fresh list and leaves this one undisturbed.
    for (const QPointer<TableViewCell>& row : rows) {
        if (row && row->m_layoutWaiting) {
            row->m_layoutWaiting = false;
            row->layoutSubviews();
        }
    }
}

void TableViewCell::layoutSubviews()
{
    const QRect area = contentArea();
    // The labels and picture are children of the content view and placed in its coordinates; the
    // accessory and editing control belong to the row and must add the swipe themselves.
    m_contentView->setGeometry(area);
    const int h = area.height();
    int x = SideMargin;
    if (m_imageView && !m_imageView->image().isNull()) {
        // Width and height are limited separately, not in proportion: a 60 by 30 picture in a row
        // 44 high gets 44 by 30.
        const QSize size = m_imageView->image().size().boundedTo(QSize(h, h));
        m_imageView->setGeometry(SideMargin, (h - size.height()) / 2, size.width(), size.height());
        // QRect::right() is the last pixel inside, hence the 1: a picture 29 wide puts the text at
        // 15 + 29 + 15 = 59.
        x = m_imageView->geometry().right() + 1 + SideMargin;
    } else if (m_imageView) {
        m_imageView->setGeometry(0, 0, 0, 0);
    }
    const int textWidth = qMax(0, area.width() - x - SideMargin);
    switch (m_style) {
    case Style::Default:
        if (m_textLabel)
            m_textLabel->setGeometry(x, 0, textWidth, h);
        break;
    case Style::Subtitle:
        // In a row 44 high the title spans y 2 to 23 and the detail 24 to 40, a pair kept around
        // the middle at other heights.
        if (m_textLabel)
            m_textLabel->setGeometry(x, h / 2 - 20, textWidth, 21);
        if (m_detailLabel)
            m_detailLabel->setGeometry(x, h / 2 + 2, textWidth, 16);
        break;
    case Style::Value1: {
        // The title keeps its whole width and the value takes the rest of the
        // line, right-aligned, on two lines where one is too short for it; where
        // two are too few, the title takes two lines as well.
        const bool titled = m_textLabel && !m_textLabel->text().isEmpty();
        const bool valued = m_detailLabel && !m_detailLabel->text().isEmpty();
        int titleWidth = titled ? qMin(textWidth, m_textLabel->sizeThatFits().width()) : textWidth;
        int titleLines = 1;
        if (titled && valued) {
            const auto valueLines = [this](int room) { return linesTaken(m_detailLabel, room); };
            if (valueLines(textWidth - titleWidth - ValueGap) > 2) {
                const int narrowest = qCeil(widestWord(m_textLabel->text(), m_textLabel->font()));
                // Tries widths from half the title's, or its widest word if that is wider, in
                // steps of 4; the first fit leaves the value the most room. A title 200 wide with
                // a widest word of 80 is tried at 100, 104 and so on up to 196. If nothing fits,
                // the title keeps its full width on one line.
                for (int width = qMax(narrowest, titleWidth / 2); width < titleWidth; width += 4) {
                    if (linesTaken(m_textLabel, width) <= 2 && valueLines(textWidth - width - ValueGap) <= 2) {
                        titleWidth = width;
                        titleLines = 2;
                        break;
                    }
                }
            }
        }
        if (m_textLabel) {
            if (m_textLabel->numberOfLines() != titleLines)
                m_textLabel->setNumberOfLines(titleLines);
            m_textLabel->setGeometry(x, 0, titleWidth, h);
        }
        if (m_detailLabel) {
            // With x 15, a text width of 267 and a title 80 wide, the value starts at 103 and has
            // 282 - 103 = 179 left.
            const int left = titled ? x + titleWidth + ValueGap : x;
            const int room = qMax(0, x + textWidth - left);
            const int lines = m_detailLabel->sizeThatFits().width() <= room ? 1 : 2;
            if (m_detailLabel->numberOfLines() != lines)
                m_detailLabel->setNumberOfLines(lines);
            m_detailLabel->setGeometry(left, 0, room, h);
        }
        break;
    }
    case Style::Value2:
        // A fixed title column of 67 and a gap of 6 make the values line up from row to row,
        // whatever their titles.
        if (m_textLabel)
            m_textLabel->setGeometry(x, 0, 67, h);
        if (m_detailLabel)
            m_detailLabel->setGeometry(x + 73, 0, qMax(0, textWidth - 73), h);
        break;
    }
    QWidget* accessory = m_accessoryView ? m_accessoryView.data() : m_accessoryDrawing;
    // area already holds the swipe offset, so the accessory slides along with the content.
    if (accessory)
        accessory->move(area.right() + 1, (h - accessory->height()) / 2);
    // At rest the glyph, 22 wide, has 8 on either side of it within the 38 of EditingWidth.
    if (m_editingDrawing)
        m_editingDrawing->move(8 - m_swipeOffset, (h - m_editingDrawing->height()) / 2);
}

void TableViewCell::resizeEvent(QResizeEvent*)
{
    layoutSubviews();
}

void TableViewCell::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // With a check circle the circle itself shows the selection, so the background stays plain.
    const bool marked = m_selectionStyle != SelectionStyle::None && (isSelected() || isHighlighted())
                        && m_editingControl != EditingControl::Check;
    const QColor background = marked ? m_selectedBackground : m_background;
    // Rectangle by rectangle: under a region clip one fill would blend line by line.
    for (const QRect& part : event->region())
        painter.fillRect(part & rect(), background);
    // Painted by the row rather than kept as a widget: a widget per row costs
    // its making, polishing and showing on every row a list opens with.
    if (m_separatorShown)
        painter.fillRect(separatorRect(), m_separatorColor);
}

} // namespace ui
