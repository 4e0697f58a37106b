#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace ui {

class ScrollView;

// Watches every touch of the application: a touch that moves beyond a few
// points along an axis becomes a drag of the innermost scroll view that takes
// that axis. The touched control then loses its touch (a button does not
// fire), and the moves go to the scroll view alone.
class DragTracker : public QObject
{
public:
    static constexpr int Slop = 6;
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cancelPress();

    QPointer<QWidget> m_pressed;
    QList<QPointer<ScrollView>> m_chain;
    QPointer<ScrollView> m_claimed;
    QPoint m_start;
    quint64 m_pressTime = 0;
    bool m_active = false;
    bool m_undecided = false;
    bool m_synthesizing = false;
};

} // namespace ui
