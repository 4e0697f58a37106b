#pragma once

#include "controllers/ViewController.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

// The dimmed backdrop that carries a popup screen over its owner's view.
// It animates on the platform scheduler: 300 ms in and out.
class PopupPresentation : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DurationMs = 300;

    PopupPresentation(ViewController* owner, ViewController* popup, qreal backdropAlpha);
    ~PopupPresentation() override;

    ViewController* popup() const { return m_popup; }
    void present(PopupAnimation animation, std::function<void()> completion);
    void dismiss(PopupAnimation animation, std::function<void()> completion);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect restingFrame() const;
    void layoutContent(qreal progress);
    void finishIncoming();
    void removeNow();

    QPointer<ViewController> m_owner;
    QPointer<ViewController> m_popup;
    qreal m_backdropAlpha = 0.4;
    qreal m_progress = 0;
    PopupAnimation m_animation = PopupAnimation::None;
    quint64 m_running = 0;
    std::function<void()> m_presentCompletion;
    bool m_dismissing = false;
};

} // namespace ui
