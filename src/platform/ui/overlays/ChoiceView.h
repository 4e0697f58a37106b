#pragma once

#include "overlays/AlertOwner.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {

class Button;
class ViewController;
class Window;

// What alerts and action sheets share: a title, a message, a list of buttons
// with their indexes, a tag, and a full-window layer that dims the screen and
// takes every touch while it is up. Nothing blocks: the answer comes through
// the delegate (in the subclass) and the handler when a button is pressed.
//
// A choice view deletes itself (later) once dismissed. Tests and screens read
// what is on screen through `visibleChoices()` and press buttons by index or
// title the way a user taps them.
class ChoiceView : public QWidget
{
    Q_OBJECT
public:
    using Handler = std::function<void(int buttonIndex)>;

    ~ChoiceView() override;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString message() const { return m_message; }
    void setMessage(const QString& message);

    int numberOfButtons() const { return m_titles.size(); }
    QString buttonTitle(int index) const { return m_titles.value(index); }
    QStringList buttonTitles() const { return m_titles; }
    int cancelButtonIndex() const { return m_cancelIndex; }
    int destructiveButtonIndex() const { return m_destructiveIndex; }
    // Runs after the delegate heard the click, before the view goes.
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // A choice shows over a screen (showInView) or as the application's alert
    // (AlertView::show with the application as owner), never as a window of its own.
    void show() = delete;
    // Shows it over the window of `view`, raised by the screen that holds
    // `view` (ViewController::raiseOverlayFrom): it goes when that screen
    // goes. Over a view that no screen holds, or from a screen that left, it
    // is not shown: it is withdrawn at once.
    void showInView(QWidget* view);
    bool isShown() const { return m_shown && !m_dismissed; }
    // Closes it as if that button had been pressed, without the click.
    void dismissWithClickedButtonIndex(int index, bool animated = false);
    // Takes it away without an answer: no button counts as pressed and
    // nobody hears of it (the screen that asked is gone).
    void withdraw();

    // Presses a button as a user would; false when there is no such button
    // or the view is not on screen.
    bool pressButton(int index);
    bool pressButton(const QString& title);
    QWidget* buttonWidget(int index) const;

    // The alerts and sheets on screen, oldest first.
    static QList<ChoiceView*> visibleChoices();

protected:
    explicit ChoiceView(QWidget* parent = nullptr);

    // Shows it in the key window as the application's own, which no screen
    // takes away; with no window yet it is withdrawn, not shown.
    void showAsTheApplications(ApplicationAlert kind);
    // Shows it raised by `owner`, with which it goes; not at all without one.
    void showFor(ViewController* owner);
    // Sets the button list; the subclass knows the order its kind uses.
    void setButtons(const QStringList& titles, int cancelIndex, int destructiveIndex);
    int appendButton(const QString& title);
    QList<Button*> buttons() const { return m_buttons; }

    virtual void layoutChoice() = 0;
    virtual void notifyClicked(int index) = 0;
    virtual void notifyWillDismiss(int index) = 0;
    virtual void notifyDidDismiss(int index) = 0;
    // A touch on the dim area outside the choice's panel.
    virtual void touchedOutside() {}
    virtual QRect panelRect() const = 0;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildButtons();
    void close(int index, bool clicked);

    int m_tag = 0;
    QString m_title;
    QString m_message;
    QStringList m_titles;
    QList<Button*> m_buttons;
    int m_cancelIndex = -1;
    int m_destructiveIndex = -1;
    Handler m_handler;
    bool m_shown = false;
    bool m_dismissed = false;
};

} // namespace ui
