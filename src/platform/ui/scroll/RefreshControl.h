#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace ui {

class ActivityIndicator;
class ScrollView;

// What the pull-down header and the pull-up footer share: a state, three
// texts, a spinner while refreshing, and the action that starts the work.
// The owner ends the refreshing when the work is done.
class RefreshControl : public QWidget
{
    Q_OBJECT
public:
    enum class State { Idle, Pulling, Refreshing };
    static constexpr int Height = 54;

    State state() const { return m_state; }
    bool isRefreshing() const { return m_state == State::Refreshing; }
    void setAction(std::function<void()> action) { m_action = std::move(action); }
    // Starts refreshing (the action runs now); nothing when it refreshes already.
    virtual void beginRefreshing() = 0;
    virtual void endRefreshing() = 0;
    // The text shown in each state.
    void setTitle(State state, const QString& title);
    QString title(State state) const;
    QString currentTitle() const { return title(m_state); }

protected:
    RefreshControl(std::function<void()> action, QWidget* parent);
    void setState(State state);
    void runAction();
    ScrollView* scrollView() const { return m_scrollView; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Whether the arrow points up (the footer) or down (the header).
    virtual bool arrowPointsUp() const = 0;
    // How far the content is pulled beyond its edge towards this control.
    virtual qreal pulled() const = 0;

private:
    friend class ScrollView;
    void attach(ScrollView* scrollView) { m_scrollView = scrollView; }
    // Pulled beyond its height the control says "let go"; let go there, it starts.
    void scrolled();
    void dragEnded();

    State m_state = State::Idle;
    std::function<void()> m_action;
    QString m_titles[3];
    ActivityIndicator* m_spinner = nullptr;
    ScrollView* m_scrollView = nullptr;
};

} // namespace ui
