/*
 * Paints a ring of twelve fading spokes and turns it by moving one counter: the timer callback
 * advances the phase and asks for a repaint, and paintEvent derives each spoke's opacity from that
 * phase.
 */
#include "controls/ActivityIndicator.h"

#include <QPainter>
#include <QtMath>

namespace ui {

ActivityIndicator::ActivityIndicator(Style style, QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyle(style);
    setVisible(!m_hidesWhenStopped);
}

void ActivityIndicator::setStyle(Style style)
{
    m_style = style;
    // The style brings its own colour and size, so a setColor or resize made before this call is
    // lost; set the style first.
    m_color = style == Style::Gray ? QColor(128, 128, 128) : Qt::white;
    const int side = style == Style::WhiteLarge ? 37 : 20;
    resize(side, side);
    update();
}

void ActivityIndicator::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void ActivityIndicator::startAnimating()
{
    // Starting again while the timer runs leaves it alone, so the turning is not disturbed.
    if (!isAnimating())
        m_timer.start(StepMs, [this] {
            m_phase = (m_phase + 1) % 12;
            update();
        }, true);
    show();
}

void ActivityIndicator::stopAnimating()
{
    m_timer.stop();
    if (m_hidesWhenStopped)
        hide();
}

void ActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    const qreal outer = side / 2;
    const qreal inner = outer * 0.45;
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        QColor color = m_color;
        // The spoke at the phase is darkest; the others fade behind it.
        const int age = (m_phase - i + 12) % 12;
        // At phase 2, spoke 11 has age (2 - 11 + 12) % 12 = 3 and alpha 0.75; ages 9 to 11 rest at
        // 0.25.
        color.setAlphaF(qMax(0.25, 1.0 - age / 12.0));
        painter.setPen(QPen(color, side / 10, Qt::SolidLine, Qt::RoundCap));
        const qreal angle = i * M_PI / 6;
        painter.drawLine(QPointF(qSin(angle) * inner, -qCos(angle) * inner),
                         QPointF(qSin(angle) * (outer - side / 20), -qCos(angle) * (outer - side / 20)));
    }
}

} // namespace ui
