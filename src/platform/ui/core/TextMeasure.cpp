#include "core/TextMeasure.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QtMath>

namespace ui {

QSizeF measureText(const QString& text, const QFont& font, qreal maxWidth, int maxLines)
{
    QFontMetricsF metrics(font);
    if (text.isEmpty())
        return QSizeF(0, 0);
    if (maxWidth <= 0) {
        qreal width = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            width = qMax(width, metrics.horizontalAdvance(line));
        const int count = maxLines > 0 ? qMin<int>(maxLines, lines.size()) : lines.size();
        return QSizeF(qCeil(width), qCeil(metrics.height() * count));
    }
    qreal width = 0;
    qreal height = 0;
    int lines = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(maxWidth);
            width = qMax(width, line.naturalTextWidth());
            height += metrics.height();
            ++lines;
            if (maxLines > 0 && lines >= maxLines)
                break;
        }
        layout.endLayout();
        if (maxLines > 0 && lines >= maxLines)
            break;
    }
    return QSizeF(qMin<qreal>(qCeil(width), maxWidth), qCeil(height));
}

} // namespace ui
