/*
 * Lays out, measures and paints a text that is either plain or HTML. Plain text goes through
 * layoutLines, which wraps, limits and elides it; paintEvent keeps the result in m_drawnLines with
 * its width and reuses it until the width differs or a setter drops it. Any new property that
 * changes the line breaks must therefore reset m_drawnLines, while colour and alignment need only
 * a repaint. Rich text skips that cache and is laid out in a QTextDocument at each paint.
 */
#include "controls/Label.h"

#include "core/Font.h"
#include "core/TextMeasure.h"
#include "core/WordBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QtMath>

namespace ui {

namespace {

// Whether a plain `text` is sure to fit on one line of `width`. When unsure it
// answers false, and the full layout or elision decides.
bool labelSurelyFits(const QFont& font, const QString& text, qreal width)
{
    // The text must be narrower by 1/32 of a pixel: an advance of exactly 100 in a width of 100
    // answers false and takes the slower path.
    return isPlainLine(text) && textAdvance(text, font) <= width - 1.0 / 32;
}

} // namespace

Label::Label(QWidget* parent) : Label(Font::system(17), parent) {}

Label::Label(const QFont& font, QWidget* parent) : QWidget(parent)
{
    setFont(font);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Sets the field directly, so textChanged isn't emitted during construction.
Label::Label(const QString& text, QWidget* parent) : Label(parent) { m_text = text; }

void Label::setText(const QString& text)
{
    // Setting the same plain text again costs no layout and no signal. After rich text the same
    // string must go on, since it now shows as plain characters.
    if (m_text == text && !m_rich)
        return;
    m_text = text;
    m_rich = false;
    m_drawnLines.reset();
    update();
    Q_EMIT textChanged();
}

void Label::setRichText(const QString& html)
{
    m_text = html;
    m_rich = true;
    m_drawnLines.reset();
    update();
    Q_EMIT textChanged();
}

void Label::setTextColor(const QColor& color)
{
    m_color = color;
    update();
}

void Label::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    update();
}

void Label::setTextAlignment(Qt::Alignment alignment)
{
    // Only the horizontal part is kept; painting centres the text vertically by itself.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setNumberOfLines(int lines)
{
    // A negative count becomes 0, which means no limit.
    m_lines = qMax(0, lines);
    m_drawnLines.reset();
    // The size hint, and whether height depends on width, both follow the line count.
    updateGeometry();
    update();
}

void Label::setLineBreak(LineBreak mode)
{
    m_break = mode;
    m_drawnLines.reset();
    update();
}

void Label::setBackgroundColor(const QColor& color)
{
    m_layer.backgroundColor = color;
    update();
}

void Label::setCornerRadius(qreal radius)
{
    m_layer.cornerRadius = radius;
    update();
}

void Label::setBorder(qreal width, const QColor& color)
{
    m_layer.borderWidth = width;
    m_layer.borderColor = color;
    update();
}

// Works in three steps: split the text into lines, cut them to the line limit, then elide those
// that are too wide. The cut returns early, so a text over its limit never reaches the last step.
QStringList Label::layoutLines(qreal width) const
{
    // The truncating modes wrap too once more than one line is allowed; Clip keeps each paragraph
    // on one line.
    const bool wraps = m_lines != 1 && m_break != LineBreak::Clip;
    QStringList lines;
    // The paragraph each line comes from, and where in it the line starts: a
    // cut line's rest never runs one paragraph into the next.
    QList<int> paragraphOf;
    QList<int> startOf;
    QStringList paragraphs = m_text.split(QLatin1Char('\n'));
    if (!wraps || width <= 0) {
        // A single-line label shows "a\nb" as "a b" instead of losing what follows the break.
        if (m_lines == 1 && paragraphs.size() > 1)
            paragraphs = {paragraphs.join(QLatin1Char(' '))};
        lines = paragraphs;
        for (int i = 0; i < lines.size(); ++i) {
            paragraphOf.append(i);
            startOf.append(0);
        }
    } else {
        for (int index = 0; index < paragraphs.size(); ++index) {
            const QString& paragraph = paragraphs.at(index);
            // A paragraph narrower than the line is that line.
            if (!paragraph.isEmpty() && labelSurelyFits(font(), paragraph, width)) {
                lines.append(paragraph);
                paragraphOf.append(index);
                startOf.append(0);
                continue;
            }
            for (const LineSpan& span : wrappedLines(paragraph, font(), width, m_break == LineBreak::CharWrap)) {
                // The spaces a line was broken after belong to no line: kept, they
                // would make a line that fits look wider than its width.
                QString text = paragraph.mid(span.start, span.length);
                // Stops at one character, so a line made only of spaces doesn't become empty.
                while (text.size() > 1 && text.back().isSpace())
                    text.chop(1);
                lines.append(text);
                paragraphOf.append(index);
                startOf.append(span.start);
            }
            // A blank line in the text keeps its place between paragraphs.
            if (paragraph.isEmpty()) {
                lines.append(QString());
                paragraphOf.append(index);
                startOf.append(0);
            }
        }
    }
    if (m_lines > 0 && lines.size() > m_lines) {
        // The last line shown carries the rest of its paragraph, cut with an
        // ellipsis; where more paragraphs follow, the ellipsis says so.
        const int last = m_lines - 1;
        // If a paragraph wraps at 0, 10 and 20 and two lines are allowed, the second takes
        // everything from 10 on, so the ellipsis falls where the width ends and not at the word
        // break.
        QString rest = paragraphs.at(paragraphOf.at(last)).mid(startOf.at(last));
        // Lines "a", "b", "c" with a limit of 2 show "a" and "b…", although "b" alone would fit.
        const bool more = paragraphOf.last() != paragraphOf.at(last);
        lines = lines.mid(0, last);
        if (more)
            rest += QChar(0x2026);
        // This line is cut at its tail whatever the break mode. Without a width, 1e6 stands for
        // room enough to cut nothing.
        lines.append(elidedLine(rest, font(), Qt::ElideRight, width > 0 ? width : 1e6));
        return lines;
    }
    if (width > 0) {
        const Qt::TextElideMode mode = m_break == LineBreak::TruncateHead     ? Qt::ElideLeft
                                       : m_break == LineBreak::TruncateMiddle ? Qt::ElideMiddle
                                       : m_break == LineBreak::Clip           ? Qt::ElideNone
                                                                              : Qt::ElideRight;
        // The extra half pixel keeps a line whole when it is over by a fraction, such as 100.3 in
        // a width of 100.
        for (QString& line : lines) {
            // Eliding gives back a line that fits as it stands.
            if (!labelSurelyFits(font(), line, width + 0.5))
                line = elidedLine(line, font(), mode, width + 0.5);
        }
    }
    return lines;
}

// Only the width of `bounds` counts; its height is not read.
QSize Label::sizeThatFits(QSize bounds) const
{
    const qreal maxWidth = bounds.width() > 0 ? bounds.width() : 0;
    if (m_rich) {
        QTextDocument document;
        document.setDefaultFont(font());
        document.setDocumentMargin(0);
        document.setHtml(m_text);
        if (maxWidth > 0)
            document.setTextWidth(maxWidth);
        return QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    }
    QFontMetricsF metrics(font());
    // A single line is measured before any eliding, and the cap on the width below then applies.
    const QStringList lines = [&] {
        if (m_lines == 1 || maxWidth <= 0)
            return m_text.split(QLatin1Char('\n')).mid(0, m_lines == 1 ? 1 : -1);
        return layoutLines(maxWidth);
    }();
    qreal width = 0;
    for (const QString& line : lines)
        width = qMax(width, textAdvance(line, font()));
    if (maxWidth > 0)
        width = qMin(width, maxWidth);
    // Splitting an empty text still gives one empty line, so the zero height has to be chosen
    // here.
    const qreal height = m_text.isEmpty() ? 0 : metrics.height() * lines.size();
    // Rounded up, so that a label resized to this answer has room for the text it measured.
    return QSize(qCeil(width), qCeil(height));
}

// One line is measured without a bound; several are wrapped at the present width, which may then
// shrink to the widest line.
void Label::sizeToFit() { resize(sizeThatFits(m_lines == 1 ? QSize() : QSize(width(), 0))); }

QSize Label::sizeHint() const { return sizeThatFits(); }

int Label::heightForWidth(int width) const { return sizeThatFits(QSize(width, 0)).height(); }

QStringList Label::shownLines() const
{
    if (m_rich)
        return {};
    // The setters drop stale lines, so an equal width is the only thing left to check. Lines laid
    // out here are not stored.
    if (m_drawnLines && m_drawnWidth == width())
        return *m_drawnLines;
    return layoutLines(width());
}

qreal Label::layOutRichText(QTextDocument& document) const
{
    // A sheet already set wins, which is how paintEvent passes the highlighted colour. It must
    // come before setHtml, because a default sheet doesn't touch content already in the document.
    if (document.defaultStyleSheet().isEmpty())
        document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(m_color.name()));
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    document.setHtml(m_text);
    document.setTextWidth(width());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(m_alignment);
    document.setDefaultTextOption(option);
    // A label 60 high with a document 40 high answers 10. A taller document gives a negative top
    // and overhangs equally above and below.
    return (height() - document.size().height()) / 2;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_layer.paint(painter, rect());
    if (m_text.isEmpty())
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor color = m_highlighted && m_highlightedColor.isValid() ? m_highlightedColor : m_color;
    if (m_rich) {
        QTextDocument document;
        document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(color.name()));
        painter.translate(0, layOutRichText(document));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, color);
        document.documentLayout()->draw(&painter, context);
        return;
    }
    // A paint that changes nothing (the row above scrolled, the cell was
    // highlighted) draws the lines laid out for the text and width as they are.
    if (!m_drawnLines || m_drawnWidth != width()) {
        m_drawnLines = layoutLines(width());
        m_drawnWidth = width();
    }
    const QStringList& lines = *m_drawnLines;
    const qreal lineHeight = QFontMetricsF(font()).height();
    // Two lines of 20 in a height of 60 start at 10; lines too tall for the label start above it.
    qreal y = (height() - lineHeight * lines.size()) / 2;
    painter.setFont(font());
    painter.setPen(color);
    for (const QString& line : lines) {
        // Both branches must place a line alike, or text would shift when its content moves it
        // from one to the other.
        if (!drawsFromLaidOutLine(line)) {
            painter.drawText(QRectF(0, y, width(), lineHeight),
                             int(m_alignment) | Qt::AlignVCenter | Qt::TextSingleLine, line);
        } else {
            // Placed as drawText would place it: aligned by its advance, centred by the font's height.
            const qreal advance = textAdvance(line, font());
            const qreal x = m_alignment & Qt::AlignRight     ? width() - advance
                            : m_alignment & Qt::AlignHCenter ? (width() - advance) / 2
                                                             : 0;
            // Static text is placed by its top left corner, not its baseline, so y needs no ascent
            // added.
            painter.drawStaticText(QPointF(x, y), laidOutLine(line, font()));
        }
        y += lineHeight;
    }
}

void Label::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The kept lines were measured in the old font.
        m_drawnLines.reset();
        updateGeometry();
    }
}

} // namespace ui
