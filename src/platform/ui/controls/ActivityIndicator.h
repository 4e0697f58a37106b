/*
 * Declares a spinner whose running state is read from its timer instead of a separate flag, with
 * the phase as the one value that timer and painting share.
 */
#pragma once

#include "Scheduler.h"

#include <QColor>
#include <QWidget>

namespace ui {

// The spinning wheel of twelve spokes, turned by the platform scheduler.
class ActivityIndicator : public QWidget
{
    Q_OBJECT
public:
    enum class Style { White, Gray, WhiteLarge };
    // Twelve steps of 80 ms make one full turn in 960 ms.
    static constexpr int StepMs = 80;

    explicit ActivityIndicator(Style style = Style::White, QWidget* parent = nullptr);

    void setStyle(Style style);
    void setColor(const QColor& color);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return m_timer.isActive(); }
    int phase() const { return m_phase; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style = Style::White;
    QColor m_color = Qt::white;
    bool m_hidesWhenStopped = true;
    int m_phase = 0;
    platform::Timer m_timer;
};

} // namespace ui
