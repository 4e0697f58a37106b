#include "core/TextMeasure.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QThread>
#include <QTextLayout>
#include <QtMath>

namespace ui {

// Kept on the main thread only, and dropped whole when it has grown long.
qreal textAdvance(const QString& text, const QFont& font)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return QFontMetricsF(font).horizontalAdvance(text);
    static QHash<QFont, QHash<QString, qreal>> advances;
    static qsizetype kept = 0;
    if (kept >= 4096) {
        advances.clear();
        kept = 0;
    }
    QHash<QString, qreal>& ofFont = advances[font];
    if (const auto known = ofFont.constFind(text); known != ofFont.constEnd())
        return *known;
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    ofFont.insert(text, advance);
    ++kept;
    return advance;
}

QSizeF measureText(const QString& text, const QFont& font, qreal maxWidth, int maxLines)
{
    QFontMetricsF metrics(font);
    if (text.isEmpty())
        return QSizeF(0, 0);
    if (maxWidth <= 0) {
        qreal width = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            width = qMax(width, textAdvance(line, font));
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
