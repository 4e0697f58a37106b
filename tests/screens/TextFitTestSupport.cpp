#include "TextFitTestSupport.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/TextMeasure.h"
#include "scroll/ScrollView.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QWidget>
#include <QtMath>

namespace text_fit {

QString describeText(const QWidget* widget, const QString& text)
{
    QString where = QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" '") +
                    widget->objectName() + QLatin1Char('\'');
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        const QString name = QString::fromLatin1(holder->metaObject()->className());
        if (name.startsWith(QLatin1String("TRV"))) {
            where += QStringLiteral(" in ") + name;
            break;
        }
    }
    return where + QStringLiteral(": \"") + text + QLatin1Char('"');
}

// The part of `widget` a person sees, in its own coordinates: its frame cut by
// every view that holds it. Beyond the first scroll view only the sides cut:
// a row a list shows in part at its top or bottom is scrolled, not cut.
QRectF shownPart(const QWidget* widget)
{
    QRectF shown = widget->rect();
    bool scrolled = false;
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        // The scroll view's content and the scroll view itself.
        if (qobject_cast<const ui::ScrollView*>(holder) || qobject_cast<const ui::ScrollView*>(holder->parentWidget()))
            scrolled = true;
        const QRectF bounds(widget->mapFrom(holder, QPoint(0, 0)), holder->size());
        QRectF cut = shown.intersected(bounds);
        if (scrolled) {
            cut.setTop(shown.top());
            cut.setBottom(shown.bottom());
        }
        shown = cut;
        if (holder->isWindow())
            break;
    }
    return shown;
}

// Where a line of `width` lies in a frame of `frame` wide, as `alignment` puts it.
qreal lineLeft(Qt::Alignment alignment, qreal frame, qreal width)
{
    if (alignment & Qt::AlignRight)
        return frame - width;
    if (alignment & Qt::AlignHCenter)
        return (frame - width) / 2;
    return 0;
}

constexpr qreal kSlack = 1.0;

QString labelCut(const ui::Label* label)
{
    const QString text = label->text();
    const QFont font = label->font();
    const QRectF shown = shownPart(label);
    const QFontMetricsF metrics(font);
    if (label->numberOfLines() == 1 && !text.contains(QLatin1Char('\n'))) {
        const qreal width = ui::textAdvance(text, font);
        // The ink of the line: digits and small letters need less than the font's line height.
        const QRectF ink = metrics.tightBoundingRect(text);
        const qreal left = lineLeft(label->textAlignment(), label->width(), width);
        const qreal top = (label->height() - metrics.height()) / 2 + metrics.ascent() + ink.top();
        const QRectF needed(left, top, width, ink.height());
        if (width > label->width() + 0.5 || !shown.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(needed))
            return QStringLiteral("needs %1 x %2 at (%3, %4), shows %5 x %6 at (%7, %8)")
                .arg(qCeil(width)).arg(qCeil(ink.height())).arg(qRound(left)).arg(qRound(top))
                .arg(qRound(shown.width())).arg(qRound(shown.height())).arg(qRound(shown.left())).arg(qRound(shown.top()));
        return QString();
    }
    // Wrapped (or a text of several lines): as many lines as the text takes at
    // this width, against the lines the label allows and the height it shows.
    const QSizeF whole = ui::measureText(text, font, label->width());
    const qreal lineHeight = metrics.height();
    const int lines = qRound(whole.height() / lineHeight);
    const int allowed = label->numberOfLines();
    const qreal top = (label->height() - whole.height()) / 2;
    const QRectF needed(0, top, qMin<qreal>(whole.width(), label->width()), whole.height());
    // The last line's leading below its letters is no part of the text.
    const QRectF ink = needed.adjusted(0, 0, 0, -metrics.descent());
    if ((allowed > 0 && lines > allowed) || !shown.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(ink))
        return QStringLiteral("needs %1 lines (%2 high) at (0, %3), shows %4 x %5 at (%6, %7)%8")
            .arg(lines).arg(qCeil(whole.height())).arg(qRound(top))
            .arg(qRound(shown.width())).arg(qRound(shown.height())).arg(qRound(shown.left())).arg(qRound(shown.top()))
            .arg(allowed > 0 ? QStringLiteral(", allows %1 lines").arg(allowed) : QString());
    return QString();
}

// A button cuts its title with an ellipsis where the title is wider than the
// button less its content insets (a picture beside it takes no room from it).
QString buttonCut(const ui::Button* button)
{
    const QString text = button->currentTitle();
    const qreal width = ui::textAdvance(text, button->font());
    const int picture = button->image(button->currentState()).size().width();
    const int insets = button->sizeThatFits().width() - qCeil(width + picture);
    const qreal room = button->width() - insets;
    const QRectF shown = shownPart(button);
    if (width > room + 0.5 || shown.width() + kSlack < qMin<qreal>(width, button->width()))
        return QStringLiteral("needs %1 wide, has %2, shows %3 of %4")
            .arg(qCeil(width)).arg(qRound(room)).arg(qRound(shown.width())).arg(button->width());
    return QString();
}

} // namespace text_fit

QStringList textsCutOff(QWidget* window)
{
    QStringList cut;
    if (!window || !window->isVisible())
        return cut;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || text_fit::shownPart(widget).isEmpty())
            continue;
        QString why;
        QString text;
        if (const auto* label = qobject_cast<const ui::Label*>(widget)) {
            text = label->text();
            if (text.trimmed().isEmpty() || label->isRichText())
                continue;
            why = text_fit::labelCut(label);
        } else if (const auto* button = qobject_cast<const ui::Button*>(widget)) {
            text = button->currentTitle();
            if (text.trimmed().isEmpty())
                continue;
            why = text_fit::buttonCut(button);
        }
        if (!why.isEmpty())
            cut << text_fit::describeText(widget, text) + QStringLiteral(" ") + why;
    }
    return cut;
}
