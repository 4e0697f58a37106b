#pragma once

#include <QWidget>

#include <optional>

namespace ui {

// The 20-point strip at the top of the window: the time and a battery, in
// white (light content) or black. It draws no background: the screens colour
// what lies under it.
class StatusBar : public QWidget
{
    Q_OBJECT
public:
    enum class Style { Dark, Light };

    explicit StatusBar(QWidget* parent = nullptr);

    ~StatusBar() override;

    // The style the screen shown asked for.
    Style style() const { return m_style; }
    // Repaints every strip (the network-activity mark changed).
    static void updateAll();
    void setStyle(Style style);
    // A picture laid over every screen (the start-up picture) asks for its
    // own style while it shows; the screens' asking goes on under it, and
    // comes back when the picture's style is taken away (nullopt).
    void setStyleOverScreens(std::optional<Style> style);
    // The style the strip draws in.
    Style drawnStyle() const { return m_overScreens.value_or(m_style); }
    // The time the strip last drew ("HH:mm").
    QString shownTime() const { return m_shownTime; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void keepTime();

    // The platform's own default: dark text, until a screen asks for light.
    Style m_style = Style::Dark;
    std::optional<Style> m_overScreens;
    QString m_shownTime;
    // The redraw at the next minute, on the scheduler that was current when it was set.
    quint64 m_tick = 0;
    const void* m_tickScheduler = nullptr;
};

} // namespace ui
