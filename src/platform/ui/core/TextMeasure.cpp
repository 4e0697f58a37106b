#include "core/TextMeasure.h"
#include "core/FontFitting.h"
#include "core/WordBreaks.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QTextDocument>
#include <QTextOption>
#include <QThread>
#include <QtMath>

#include <algorithm>
#include <array>

namespace ui {

namespace {

// A value made once per text and font on the main thread, where the screens
// draw; the values of one kind are dropped together once they are many.
template <class Value, class Make>
Value keptPerTextAndFont(const QString& text, const QFont& font, Make make)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return make();
    static QHash<QFont, QHash<QString, Value>> kept;
    static qsizetype count = 0;
    // The fonts asked for last, each with its values: a screen measures its
    // texts in a few fonts over and over, and hashing a font (its families,
    // sizes and styles) costs more than the text's own lookup. Comparing a
    // font with a copy of itself costs one pointer.
    struct Recent
    {
        QFont font;
        QHash<QString, Value>* values = nullptr;
    };
    static std::array<Recent, 4> recent;
    static std::size_t nextRecent = 0;
    const auto forgetRecent = [] {
        recent.fill(Recent{});
        nextRecent = 0;
    };
    // Fonts and laid-out lines hold font engines: they let go of them while
    // the application, whose fonts go with it, is still there.
    [[maybe_unused]] static const bool released = [] {
        qAddPostRoutine([] {
            kept.clear();
            count = 0;
            recent.fill(Recent{});
        });
        return true;
    }();
    if (count >= 4096) {
        kept.clear();
        count = 0;
        forgetRecent();
    }
    QHash<QString, Value>* ofFont = nullptr;
    for (const Recent& one : recent) {
        if (one.values && one.font == font) {
            ofFont = one.values;
            break;
        }
    }
    if (!ofFont) {
        const qsizetype fonts = kept.size();
        ofFont = &kept[font];
        // A new font may have moved every font's values.
        if (kept.size() != fonts)
            forgetRecent();
        recent[nextRecent] = Recent{font, ofFont};
        nextRecent = (nextRecent + 1) % recent.size();
    }
    if (const auto known = ofFont->constFind(text); known != ofFont->constEnd())
        return *known;
    ++count;
    return *ofFont->insert(text, make());
}

} // namespace

qreal textAdvance(const QString& text, const QFont& font)
{
    return keptPerTextAndFont<qreal>(text, font, [&] { return QFontMetricsF(font).horizontalAdvance(text); });
}

QStaticText laidOutLine(const QString& text, const QFont& font)
{
    return keptPerTextAndFont<QStaticText>(text, font, [&] {
        QStaticText line(text);
        line.setTextFormat(Qt::PlainText);
        line.setPerformanceHint(QStaticText::AggressiveCaching);
        line.prepare(QTransform(), font);
        return line;
    });
}

QString elidedLine(const QString& text, const QFont& font, Qt::TextElideMode mode, qreal width)
{
    // The width and the mode are part of the key: the same text cut elsewhere is another line.
    // In 64ths of a point, as text layout measures: a double printed costs more than the lookup.
    const QString key = text + QChar(0x1f) + QString::number(int(mode)) + QChar(0x1f) + QString::number(qRound64(width * 64));
    return keptPerTextAndFont<QString>(key, font, [&] { return QFontMetricsF(font).elidedText(text, mode, width); });
}

QList<LineSpan> wrappedLines(const QString& paragraph, const QFont& font, qreal width, bool anywhere)
{
    const QString key = paragraph + QChar(0x1f) + QString::number(int(anywhere)) + QChar(0x1f) +
                        QString::number(qRound64(width * 64));
    return keptPerTextAndFont<QList<LineSpan>>(key, font,
                                               [&] { return wrapParagraph(paragraph, font, width, anywhere); });
}

namespace {

// `font` stepped down from its own size to `smallest` until `fits` holds (at
// `smallest` where it never does). A font set in pixels steps in pixels, one
// in points in points.
template <class Fits> QFont fontSteppedDown(const QFont& font, qreal smallest, Fits fits)
{
    QFont fitted = font;
    const bool pixels = fitted.pixelSize() > 0;
    const auto size = [&fitted, pixels] { return pixels ? qreal(fitted.pixelSize()) : fitted.pointSizeF(); };
    while (size() - 1 >= smallest && !fits(fitted)) {
        if (pixels)
            fitted.setPixelSize(fitted.pixelSize() - 1);
        else
            fitted.setPointSizeF(fitted.pointSizeF() - 1);
    }
    return fitted;
}

} // namespace

QFont fontFittingWidth(const QFont& font, const QStringList& texts, qreal width, qreal smallest)
{
    return fontSteppedDown(font, smallest, [&texts, width](const QFont& fitted) {
        return std::all_of(texts.cbegin(), texts.cend(),
                           [&fitted, width](const QString& text) { return textAdvance(text, fitted) <= width; });
    });
}

QFont fontFittingLines(const QFont& font, const QStringList& texts, qreal width, qreal height, qreal smallest)
{
    return fontSteppedDown(font, smallest, [&texts, width, height](const QFont& fitted) {
        const int lines = qMax(1, int(height / QFontMetricsF(fitted).height()));
        return std::all_of(texts.cbegin(), texts.cend(), [&](const QString& text) {
            return wrapsWhole(text, fitted, width, lines);
        });
    });
}

bool isPlainLine(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || u == 0x9c || u == 0xad || u == 0x2028 || u == 0x2029 || u == 0xfffc)
            return false;
    }
    return true;
}

bool drawsFromLaidOutLine(const QString& line)
{
    return !line.isEmpty() && !line.front().isSpace() && !line.back().isSpace() && isPlainLine(line);
}

namespace {

QSizeF measureWrapped(const QString& text, const QFont& font, qreal maxWidth, int maxLines)
{
    QFontMetricsF metrics(font);
    qreal width = 0;
    qreal height = 0;
    int lines = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        // Wrapped as a label wraps it: never inside a word where a line holds the word.
        for (const LineSpan& span : wrapParagraph(paragraph, font, maxWidth)) {
            QString line = paragraph.mid(span.start, span.length);
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
            width = qMax(width, textAdvance(line, font));
            height += metrics.height();
            ++lines;
            if (maxLines > 0 && lines >= maxLines)
                break;
        }
        if (maxLines > 0 && lines >= maxLines)
            break;
    }
    return QSizeF(qMin<qreal>(qCeil(width), maxWidth), qCeil(height));
}

} // namespace

// Wider than any window this program draws, and small enough that its 64ths fit an integer.
constexpr qreal kBeyondAnyScreen = 1 << 24;

QSizeF measureText(const QString& text, const QFont& font, qreal maxWidth, int maxLines)
{
    if (text.isEmpty())
        return QSizeF(0, 0);
    if (maxWidth <= 0) {
        qreal width = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            width = qMax(width, textAdvance(line, font));
        const int count = maxLines > 0 ? qMin<int>(maxLines, lines.size()) : lines.size();
        return QSizeF(qCeil(width), qCeil(QFontMetricsF(font).height() * count));
    }
    // A row that grows for a wrapped text asks its height at every layout and
    // lays the text out with it; wrapping shapes the text word by word, so the
    // size is kept per text, font, width and line limit (the same text in
    // another width or limit is another size).
    // A width beyond any screen stands for "no limit" (a caller may pass the largest float):
    // every such width lays the text out the same, and its 64ths would not fit a 64-bit integer.
    const qreal keyWidth = qMin(maxWidth, kBeyondAnyScreen);
    const QString key = text + QChar(0x1f) + QString::number(qRound64(keyWidth * 64)) + QChar(0x1f)
                        + QString::number(maxLines);
    return keptPerTextAndFont<QSizeF>(key, font, [&] { return measureWrapped(text, font, maxWidth, maxLines); });
}

qreal plainDocumentHeight(const QString& text, const QFont& font, qreal width, qreal tabDistance)
{
    const QString key = text + QChar(0x1f) + QString::number(qRound64(qMin(width, kBeyondAnyScreen) * 64)) +
                        QChar(0x1f) + QString::number(qRound64(tabDistance * 64));
    return keptPerTextAndFont<qreal>(key, font, [&] {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(font);
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTabStopDistance(tabDistance);
        document.setDefaultTextOption(option);
        document.setPlainText(text);
        document.setTextWidth(width);
        return document.size().height();
    });
}

} // namespace ui
