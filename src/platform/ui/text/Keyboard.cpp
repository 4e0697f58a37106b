/*
 * Keeps the one responder that has the keyboard, docks its input views in its window and posts the
 * frame notifications. Responder's methods pass through to the shared Keyboard, which asks the
 * current holder before a handover and tells both sides about it. show() and hide() share the last
 * frame, so each notice can say where the keyboard moves from and to.
 */
#include "text/Keyboard.h"

#include "controllers/Window.h"
#include "core/Screen.h"

#include "NotificationCenter.h"

#include <QWidget>

namespace ui {

// A responder that already has the keyboard answers true without being asked again whether it can.
bool Responder::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    return canBecomeFirstResponder() && Keyboard::shared().makeFirstResponder(this);
}

bool Responder::resignFirstResponder() { return Keyboard::shared().resign(this); }

bool Responder::isFirstResponder() const { return Keyboard::shared().isFirstResponder(this); }

void Responder::reloadInputViews() { Keyboard::shared().reloadInputViews(this); }

// Replaces the view in slot. The old view is deleted only if it is the owner's child, and later,
// so that it can finish a handler of its own that led here. A view without a parent is adopted and
// hidden; one with a parent keeps it.
void Responder::keepInputView(QWidget* owner, QPointer<QWidget>& slot, QWidget* view)
{
    if (slot && slot != view && slot->parentWidget() == owner)
        slot->deleteLater();
    slot = view;
    if (view && !view->parentWidget()) {
        view->setParent(owner);
        view->hide();
    }
    reloadInputViews();
}

Keyboard& Keyboard::shared()
{
    static Keyboard keyboard;
    return keyboard;
}

Responder* Keyboard::firstResponder() const { return m_widget ? m_responder : nullptr; }

// An input view's height replaces the soft keyboard's, and an accessory adds to it: 216 and 44 in
// a window 480 high give a frame 260 high at y 220.
QRect Keyboard::frameFor(Responder* responder) const
{
    int height = m_softHeight;
    if (QWidget* input = responder->inputView())
        height = input->height();
    if (QWidget* accessory = responder->inputAccessoryView())
        height += accessory->height();
    Window* window = Window::forView(responder->responderWidget());
    const int windowHeight = window ? window->height() : Screen::height;
    const int windowWidth = window ? window->width() : Screen::width;
    return QRect(0, windowHeight - height, windowWidth, height);
}

void Keyboard::post(const QString& name, const QRect& begin, const QRect& end)
{
    platform::NotificationCenter::defaultCenter().post(
        name, {}, {{FrameBeginKey, begin}, {FrameEndKey, end}, {DurationKey, 0.25}});
}

bool Keyboard::makeFirstResponder(Responder* responder)
{
    if (!responder)
        return false;
    Responder* current = firstResponder();
    if (current == responder)
        return true;
    if (current) {
        if (!current->shouldResign())
            return false;
        // Cleared before didResign(), so that the callback already finds no first responder.
        // hide() is not called, since the new responder takes the keyboard over.
        m_responder = nullptr;
        m_widget = nullptr;
        current->didResign();
    }
    m_responder = responder;
    m_widget = responder->responderWidget();
    responder->didBecome();
    // didBecome() may have passed the keyboard on or given it up; only the responder that still
    // has it is shown.
    if (firstResponder() == responder)
        show(responder);
    return true;
}

// Answers true when the responder does not have the keyboard. With force it is not asked, only
// told.
bool Keyboard::resign(Responder* responder, bool force)
{
    if (!responder || firstResponder() != responder)
        return true;
    if (!force && !responder->shouldResign())
        return false;
    m_responder = nullptr;
    m_widget = nullptr;
    responder->didResign();
    // didResign() may have made another responder first, whose keyboard must stay.
    if (!firstResponder())
        hide();
    return true;
}

// Drops the responder without calling any of its methods. It compares m_responder itself, as
// firstResponder() answers null once m_widget is null.
void Keyboard::forget(Responder* responder)
{
    if (!responder || m_responder != responder)
        return;
    m_responder = nullptr;
    m_widget = nullptr;
    hide();
}

void Keyboard::resignWithin(QWidget* root)
{
    Responder* current = firstResponder();
    if (!current || !root)
        return;
    QWidget* widget = current->responderWidget();
    if (widget == root || root->isAncestorOf(widget))
        resign(current, true);
}

void Keyboard::reloadInputViews(Responder* responder)
{
    if (responder && firstResponder() == responder)
        show(responder);
}

void Keyboard::show(Responder* responder)
{
    const QRect end = frameFor(responder);
    QRect begin = m_frame;
    // With no keyboard up, it rises from one height below its place: an end at y 264 and 216 high
    // begins at y 480.
    if (begin.isNull())
        begin = end.translated(0, end.height());
    m_frame = end;
    if (Window* window = Window::forView(responder->responderWidget()))
        window->dockInputViews(responder->inputAccessoryView(), responder->inputView(), m_softHeight);
    post(WillShowNotification, begin, end);
    post(WillChangeFrameNotification, begin, end);
    post(DidShowNotification, begin, end);
}

void Keyboard::hide()
{
    const QRect begin = m_frame;
    const QRect end = begin.translated(0, begin.height());
    m_frame = QRect();
    // The responder is already cleared, so its window is not known here and all windows are
    // emptied.
    for (Window* window : Window::windows())
        window->dockInputViews(nullptr, nullptr, 0);
    post(WillHideNotification, begin, end);
    post(WillChangeFrameNotification, begin, end);
    post(DidHideNotification, begin, end);
}

} // namespace ui
