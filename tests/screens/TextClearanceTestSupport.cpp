#include "TextClearanceTestSupport.h"

#include "ScreenLayoutTestSupport.h"
#include "TextFitTestSupport.h"

#include "controllers/NavigationBar.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "text/TextField.h"
#include "web/WebView.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QRegion>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <utility>

namespace text_clearance {

// A colour this near the ground is the ground: pictures and shades vary by a few steps.
constexpr int kGroundTolerance = 10;
// A pixel this far off the blend of a text's colour and its ground is something else.
constexpr qreal kBlendTolerance = 10;
// Glyphs smooth their edges a pixel past the box their metrics give.
constexpr int kSmoothing = 1;
// So many pixels under the letters, off their blend, make a thing the text is drawn over.
constexpr int kOverPixels = 6;

// One drawn line of a text, in window pixels: where its letters' ink lies.
struct InkLine
{
    const QWidget* widget = nullptr;
    QString text;
    QRect ink;
    // The colours its letters are drawn in (a rich text's runs may differ).
    QList<QColor> colours;
    QFont font;
};

QRect toPixels(const QRectF& area)
{
    const int left = qFloor(area.left());
    const int top = qFloor(area.top());
    return QRect(QPoint(left, top), QPoint(qCeil(area.right()) - 1, qCeil(area.bottom()) - 1));
}

// The lines a label draws, placed as its paint places them.
void labelLines(const ui::Label* label, const QWidget* window, QList<InkLine>& lines)
{
    const QStringList shown = label->shownLines();
    const QFont font = label->font();
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.height();
    qreal y = (label->height() - lineHeight * shown.size()) / 2;
    const QPoint origin = label->mapTo(window, QPoint(0, 0));
    for (const QString& line : shown) {
        if (!line.trimmed().isEmpty()) {
            const qreal x = lineLeft(label->textAlignment(), label->width(), ui::textAdvance(line, font));
            const QRectF ink = lineInk(line, font).translated(x, y + metrics.ascent());
            lines.append({label, line, toPixels(ink.translated(origin)), {label->textColor()}, font});
        }
        y += lineHeight;
    }
}

// The lines of a rich text, laid out as the label's paint lays them out,
// each with the colours of its runs.
void richLines(const ui::Label* label, const QWidget* window, QList<InkLine>& lines)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(label->textColor().name()));
    document.setHtml(label->text());
    document.setTextWidth(label->width());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(label->textAlignment());
    document.setDefaultTextOption(option);
    const qreal top = (label->height() - document.size().height()) / 2;
    const QPoint origin = label->mapTo(window, QPoint(0, 0));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF at = layout->position() + QPointF(0, top);
        QList<QColor> colours{label->textColor()};
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            if (range.format.hasProperty(QTextFormat::ForegroundBrush))
                colours.append(range.format.foreground().color());
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = block.text().mid(line.textStart(), line.textLength());
            if (text.trimmed().isEmpty())
                continue;
            const QRectF ink = lineInk(text, label->font())
                                   .translated(at + QPointF(line.naturalTextRect().left(), line.y() + line.ascent()));
            lines.append({label, text, toPixels(ink.translated(origin)), colours, label->font()});
        }
    }
}

// A button's title, placed as its paint places it; its picture is another thing beside it.
void buttonLine(const ui::Button* button, const QWidget* window, QList<InkLine>& lines)
{
    const QString title = button->currentTitle();
    const QRectF room = button->titleRect();
    if (title.trimmed().isEmpty() || room.isEmpty())
        return;
    const QFont font = button->font();
    const QString shown = ui::elidedLine(title, font, Qt::ElideMiddle, room.width() + 0.5);
    const QFontMetricsF metrics(font);
    const QPointF at(room.left() + (room.width() - ui::textAdvance(shown, font)) / 2,
                     room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent());
    const QRectF ink = lineInk(shown, font).translated(at);
    lines.append({button, shown, toPixels(ink.translated(button->mapTo(window, QPoint(0, 0)))),
                  {button->titleColor(button->currentState())}, font});
}

// The titles a segmented control draws, each centred in its segment as its paint centres it.
void segmentLines(const ui::SegmentedControl* control, const QWidget* window, QList<InkLine>& lines)
{
    const QFont font = control->font();
    const QFontMetricsF metrics(font);
    const QPoint origin = control->mapTo(window, QPoint(0, 0));
    for (int i = 0; i < control->numberOfSegments(); ++i) {
        const QRect segment = control->segmentRect(i);
        const QString title = ui::elidedLine(control->titles().at(i), font, Qt::ElideRight, segment.width() - 6);
        if (title.trimmed().isEmpty())
            continue;
        const QPointF at(segment.left() + (segment.width() - ui::textAdvance(title, font)) / 2,
                         segment.top() + (segment.height() - metrics.height()) / 2 + metrics.ascent());
        const QColor colour = i == control->selectedIndex() ? QColor(Qt::white) : control->tintColor();
        lines.append({control, title, toPixels(lineInk(title, font).translated(at).translated(origin)), {colour}, font});
    }
}

// The colours a line's letters take on `ground`: their own colour and every
// blend their smoothed edges make with the ground, found by drawing the same
// line in the same font on that ground (the blends follow the text engine's
// gamma, not a straight mix). Kept per line, colours and font.
const QSet<QRgb>& blendsOf(const InkLine& line, QRgb ground)
{
    static QHash<QString, QSet<QRgb>> kept;
    QString key = line.font.key() + QLatin1Char('|') + QString::number(ground, 16) + QLatin1Char('|') + line.text;
    for (const QColor& colour : line.colours)
        key += QLatin1Char('|') + QString::number(colour.rgba(), 16);
    auto it = kept.constFind(key);
    if (it == kept.constEnd()) {
        const QFontMetricsF metrics(line.font);
        QImage sample(QSize(qCeil(ui::textAdvance(line.text, line.font)) + 4, qCeil(metrics.height()) + 2),
                      QImage::Format_ARGB32_Premultiplied);
        QSet<QRgb> blends{ground | 0xff000000u};
        for (const QColor& colour : line.colours) {
            sample.fill(QColor::fromRgb(ground));
            QPainter painter(&sample);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(line.font);
            painter.setPen(colour);
            // At a quarter pixel too: the screen places lines between pixels.
            painter.drawText(QPointF(2, metrics.ascent() + 1), line.text);
            painter.end();
            for (int y = 0; y < sample.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(sample.constScanLine(y));
                for (int x = 0; x < sample.width(); ++x)
                    blends.insert(row[x] | 0xff000000u);
            }
        }
        it = kept.insert(key, blends);
    }
    return *it;
}

int difference(QRgb a, QRgb b)
{
    return std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

// Whether a pixel is one of the colours a line's letters take on its ground,
// within the blend tolerance: anything else drawn there is far from all of
// them. Made once per line judged; a line's few hundred pixels come in few
// colours, each looked up once.
class LetterColours
{
public:
    LetterColours(const InkLine& line, QRgb ground) : m_blends(blendsOf(line, ground)) {}

    bool contains(QRgb pixel)
    {
        if (m_blends.contains(pixel))
            return true;
        if (const auto known = m_known.constFind(pixel); known != m_known.constEnd())
            return *known;
        const bool near = std::any_of(m_blends.cbegin(), m_blends.cend(),
                                      [pixel](QRgb blend) { return difference(pixel, blend) <= kBlendTolerance; });
        m_known.insert(pixel, near);
        return near;
    }

private:
    const QSet<QRgb>& m_blends;
    QHash<QRgb, bool> m_known;
};

// The pixel of a line's ink farthest from its ground: the colour its letters
// show, which a layer over the screen (a dimming cover, a fade) may have
// changed from the colour they were given.
QRgb strongestInk(const QImage& image, const QRect& ink, QRgb ground)
{
    const QRect area = ink.intersected(image.rect());
    QRgb strongest = ground;
    int most = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (const int off = difference(row[x] | 0xff000000u, ground); off > most) {
                most = off;
                strongest = row[x] | 0xff000000u;
            }
        }
    }
    return strongest;
}

// The colour most of the band around a line shows: what its letters are drawn on.
QRgb groundOf(const QImage& image, const QRect& band)
{
    // Counted by runs: most of a band is long runs of its ground.
    QHash<QRgb, int> counts;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = band.left(); x <= band.right();) {
            const QRgb colour = row[x] | 0xff000000u;
            int run = 1;
            while (x + run <= band.right() && (row[x + run] | 0xff000000u) == colour)
                ++run;
            counts[colour] += run;
            x += run;
        }
    }
    QRgb ground = 0xffffffffu;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    return ground;
}

QString describe(const InkLine& line)
{
    constexpr qsizetype kShown = 40;
    const QString text = line.text.size() > kShown ? line.text.left(kShown) + QStringLiteral("…") : line.text;
    return describeShownText(line.widget, text);
}

// The nearest thing drawn within the clearance on one side of a line
// (`step` -1: its left, +1: its right), as the columns of ground between them.
std::optional<std::pair<int, QPoint>> nearestBeside(const QImage& image, const InkLine& line, QRgb ground, int step,
                                                    const QRegion& marks, LetterColours& letters)
{
    const int start = step < 0 ? line.ink.left() : line.ink.right();
    for (int distance = 1; distance <= kTextClearance; ++distance) {
        const int x = start + step * distance;
        if (x < 0 || x >= image.width())
            return std::nullopt;
        for (int y = qMax(0, line.ink.top()); y <= qMin(image.height() - 1, line.ink.bottom()); ++y) {
            if (marks.contains(QPoint(x, y)))
                continue;
            const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] | 0xff000000u;
            if (difference(pixel, ground) <= kGroundTolerance)
                continue;
            // Next to the letters their own smoothing may show.
            if (distance <= kSmoothing && letters.contains(pixel))
                continue;
            return std::make_pair(distance - 1, QPoint(x, y));
        }
    }
    return std::nullopt;
}

// Pixels under the letters that are neither their ground nor the letters.
int pixelsUnder(const QImage& image, const InkLine& line, const QRegion& marks, LetterColours& letters, QPoint& first)
{
    const QRect area = line.ink.intersected(image.rect());
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = row[x] | 0xff000000u;
            if (marks.contains(QPoint(x, y)) || letters.contains(pixel))
                continue;
            if (count++ == 0)
                first = QPoint(x, y);
        }
    }
    return count;
}

// Whether a line is shown whole: a text cut by what holds it is the fit
// check's, and one in a row half scrolled out of its list is only scrolled.
bool wholeInView(const InkLine& line, const QWidget* window)
{
    QRect seen = window->rect();
    for (const QWidget* view = line.widget; view && view != window; view = view->parentWidget())
        seen &= QRect(view->mapTo(window, QPoint(0, 0)), view->size());
    return seen.adjusted(-1, -1, 1, 1).contains(line.ink);
}

// Whether `upper` is drawn after `lower`: it comes later among the children
// of the view that holds both.
bool drawnAfter(const QWidget* upper, const QWidget* lower)
{
    QList<const QWidget*> lowerUp;
    for (const QWidget* view = lower; view; view = view->parentWidget())
        lowerUp.append(view);
    const QWidget* upperChild = upper;
    for (const QWidget* holder = upper->parentWidget(); holder; holder = holder->parentWidget()) {
        if (const qsizetype at = lowerUp.indexOf(holder); at > 0) {
            const QObjectList& order = holder->children();
            return order.indexOf(upperChild) > order.indexOf(lowerUp.at(at - 1));
        }
        upperChild = holder;
    }
    return false;
}

// A line something else lays its panel over (an alert's dim layer, a sheet, a
// bar a row is scrolled under) is hidden there, not crowded: not judged.
bool underPanel(const InkLine& line, const QList<const QWidget*>& panels, const QWidget* window)
{
    for (const QWidget* panel : panels) {
        if (panel == line.widget || panel->isAncestorOf(line.widget) || line.widget->isAncestorOf(panel))
            continue;
        const QRect area(panel->mapTo(window, QPoint(0, 0)), panel->size());
        if (area.intersects(line.ink) && drawnAfter(panel, line.widget))
            return true;
    }
    return false;
}

// A web page draws what its page says, out of the kit's reach, and is not rendered here.
QRegion webPages(QWidget* window)
{
    QRegion pages;
    for (const ui::WebView* page : window->findChildren<ui::WebView*>()) {
        if (page->isVisible())
            pages += QRect(page->mapTo(window, QPoint(0, 0)), page->size());
    }
    return pages;
}

// A picture view left shown with no picture (the start-up picture once its
// one showing is over) draws nothing: it hides no text under it.
bool emptyPicture(const QWidget* widget)
{
    const auto* picture = qobject_cast<const ui::ImageView*>(widget);
    return picture && !picture->isAnimating() && picture->image().isNull() && !picture->autoFillBackground() &&
           !picture->testAttribute(Qt::WA_StyledBackground);
}

// Buttons whose design sets their picture right beside their title, with no
// room between: the title keeps its room from everything else, not from its
// own button's picture. Named one by one, each with its reason.
struct PictureBesideTitle
{
    const char* className;
    const char* objectName;
    const char* reason;
};
const QList<PictureBesideTitle> kPictureBesideTitle = {
    {"ui::Button", "clearButton",
     "the clear-all band over a list: the design sets its bin picture and its title side by side, with no insets"},
};

// The part of the window a line's own button's picture takes, where its design sets it beside the title.
QRegion ownPicture(const InkLine& line, const QWidget* window)
{
    const auto* button = qobject_cast<const ui::Button*>(line.widget);
    if (!button)
        return {};
    const bool named = std::any_of(kPictureBesideTitle.cbegin(), kPictureBesideTitle.cend(), [button](const auto& by) {
        return button->inherits(by.className) && button->objectName() == QLatin1String(by.objectName);
    });
    if (!named)
        return {};
    return QRegion(toPixels(button->imageRect()).adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing))
        .translated(button->mapTo(window, QPoint(0, 0)));
}

void judgeLines(QWidget* window, const QList<InkLine>& lines, QStringList& faults)
{
    const QRegion pages = webPages(window);
    QList<const QWidget*> panels;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible() && !emptyPicture(widget) && (drawsOwnPanel(widget) || ui::isLaidOverScreen(widget)))
            panels.append(widget);
    }
    // A mark of no letter or digit (a required field's "*") belongs to the
    // text it stands by: it is neither judged nor in the way of its text.
    QRegion marks;
    QRegion bands;
    QList<InkLine> judged;
    for (const InkLine& line : lines) {
        if (std::none_of(line.text.cbegin(), line.text.cend(), [](QChar c) { return c.isLetterOrNumber(); })) {
            marks += line.ink.adjusted(-kSmoothing, -kSmoothing, kSmoothing, kSmoothing);
            continue;
        }
        const QRect band = line.ink.adjusted(-kTextClearance - 1, 0, kTextClearance + 1, 0);
        if (line.ink.isEmpty() || !pages.intersected(band).isEmpty() || !wholeInView(line, window) ||
            underPanel(line, panels, window))
            continue;
        bands += band.intersected(window->rect());
        judged.append(line);
    }
    if (judged.isEmpty())
        return;
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // The region's corner is drawn at the offset given: at its own place, the image keeps window coordinates.
    window->render(&image, bands.boundingRect().topLeft(), bands,
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    for (InkLine& line : judged) {
        const int left = line.ink.left();
        const int right = window->width() - 1 - line.ink.right();
        if (qMin(left, right) < kTextClearance) {
            faults << describe(line) + QStringLiteral(" keeps %1 px from the window's %2 edge, needs %3")
                                           .arg(qMax(0, qMin(left, right)))
                                           .arg(left < right ? QStringLiteral("left") : QStringLiteral("right"))
                                           .arg(kTextClearance);
            continue;
        }
        const QRect band = line.ink.adjusted(-kTextClearance, 0, kTextClearance, 0);
        const QRgb ground = groundOf(image, band);
        line.colours.append(QColor::fromRgb(strongestInk(image, line.ink, ground)));
        LetterColours letters(line, ground);
        const QRegion ignored = marks + ownPicture(line, window);
        for (const int step : {-1, 1}) {
            if (const auto beside = nearestBeside(image, line, ground, step, ignored, letters)) {
                faults << describe(line) + QStringLiteral(" keeps %1 px from something drawn on its %2 at (%3, %4), needs %5")
                                               .arg(beside->first)
                                               .arg(step < 0 ? QStringLiteral("left") : QStringLiteral("right"))
                                               .arg(beside->second.x())
                                               .arg(beside->second.y())
                                               .arg(kTextClearance);
            }
        }
        QPoint first;
        if (pixelsUnder(image, line, ignored, letters, first) >= kOverPixels)
            faults << describe(line) + QStringLiteral(" is drawn over something other than its ground at (%1, %2): "
                                                      "%3 under letters of %4 on %5")
                                           .arg(first.x())
                                           .arg(first.y())
                                           .arg(QColor::fromRgb(image.pixel(first)).name(),
                                                line.colours.first().name(), QColor::fromRgb(ground).name());
    }
}

// Texts whose design sets them below the floor: they are not shrunk to fit,
// and they keep the size their design gives them. Named one by one, each with
// its reason.
struct SmallByDesign
{
    const char* className;
    const char* reason;
};
constexpr SmallByDesign kSmallByDesign[] = {
    {"TRVBubbleButton", "a courier's tags are sized by how often they were given, the least given at 8 points"},
};

bool smallByDesign(const QWidget* widget)
{
    return std::any_of(std::begin(kSmallByDesign), std::end(kSmallByDesign), [widget](const SmallByDesign& small) {
        return widget->inherits(small.className);
    });
}

} // namespace text_clearance

QStringList textsCrowded(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    QList<text_clearance::InkLine> lines;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !isPartlyShown(widget))
            continue;
        if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
            if (label->text().trimmed().isEmpty())
                continue;
            if (label->isRichText())
                text_clearance::richLines(label, window, lines);
            else
                text_clearance::labelLines(label, window, lines);
        } else if (const auto* button = qobject_cast<const ui::Button*>(widget)) {
            text_clearance::buttonLine(button, window, lines);
        } else if (const auto* control = qobject_cast<const ui::SegmentedControl*>(widget)) {
            text_clearance::segmentLines(control, window, lines);
        }
    }
    text_clearance::judgeLines(window, lines, faults);
    return faults;
}

QStringList textsTooSmall(QWidget* window)
{
    QStringList faults;
    if (!window || !window->isVisible())
        return faults;
    const auto judge = [&faults](const QWidget* widget, const QString& text, const QFont& font) {
        const qreal size = ui::Font::size(font);
        if (!text.trimmed().isEmpty() && size < kSmallestTextSize)
            faults << describeShownText(widget, text) +
                          QStringLiteral(" is drawn %1 px high, the least is %2").arg(size).arg(kSmallestTextSize);
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !isPartlyShown(widget) || text_clearance::smallByDesign(widget))
            continue;
        if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
            if (!label->isRichText())
                judge(label, label->text(), label->font());
        } else if (const auto* button = qobject_cast<const ui::Button*>(widget)) {
            judge(button, button->currentTitle(), button->font());
        } else if (const auto* control = qobject_cast<const ui::SegmentedControl*>(widget)) {
            judge(control, control->titles().join(QStringLiteral(" | ")), control->font());
        } else if (const auto* field = qobject_cast<const ui::TextField*>(widget)) {
            if (field->text().isEmpty())
                judge(field, field->placeholderText(), field->placeholderFont());
            else
                judge(field, field->text(), field->font());
        } else if (const auto* bar = qobject_cast<const ui::NavigationBar*>(widget)) {
            judge(bar, bar->title(), bar->titleFontInUse());
        }
    }
    return faults;
}
