#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QWidget;

namespace ui {

// What can take the keyboard: text fields, text views, search bars.
class Responder
{
public:
    virtual ~Responder() = default;
    virtual QWidget* responderWidget() = 0;

    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const;
    // The accessory or input view changed while the responder has the keyboard.
    void reloadInputViews();

    // Asked before the responder takes the keyboard (its delegate's say included).
    virtual bool canBecomeFirstResponder() { return true; }
    // Shown above the keyboard while the responder has it.
    virtual QWidget* inputAccessoryView() const { return nullptr; }
    // Shown instead of the keyboard (a custom keyboard).
    virtual QWidget* inputView() const { return nullptr; }
    // Asked before the responder loses the keyboard; false keeps it.
    virtual bool shouldResign() { return true; }
    // Told when it has the keyboard, before the keyboard notifications go out.
    virtual void didBecome() {}
    // Told after it lost the keyboard, before the keyboard notifications go out.
    virtual void didResign() {}

protected:
    // Keeps `view` in `slot` as an accessory or input view of `owner`: hidden and
    // parented to the owner unless it has a parent already; the view it replaces
    // is deleted when the owner held it. The keyboard shows the new one at once.
    void keepInputView(QWidget* owner, QPointer<QWidget>& slot, QWidget* view);
};

// The one keyboard of the application: who has it, and the notifications the
// screens observe on the platform notification centre when it comes, goes or
// changes size. This machine types on a real keyboard, so the phone's keyboard
// takes no room unless a test or the application gives it a height; input
// accessory views and custom input views are docked at the window's bottom and
// make up the keyboard's frame.
class Keyboard : public QObject
{
    Q_OBJECT
public:
    static inline const QString WillShowNotification = QStringLiteral("KeyboardWillShowNotification");
    static inline const QString DidShowNotification = QStringLiteral("KeyboardDidShowNotification");
    static inline const QString WillHideNotification = QStringLiteral("KeyboardWillHideNotification");
    static inline const QString DidHideNotification = QStringLiteral("KeyboardDidHideNotification");
    static inline const QString WillChangeFrameNotification = QStringLiteral("KeyboardWillChangeFrameNotification");
    // User-info keys: QRect frames in window coordinates, duration in seconds.
    static inline const QString FrameBeginKey = QStringLiteral("frameBegin");
    static inline const QString FrameEndKey = QStringLiteral("frameEnd");
    static inline const QString DurationKey = QStringLiteral("animationDuration");

    static Keyboard& shared();

    Responder* firstResponder() const;
    bool isFirstResponder(const Responder* responder) const { return responder && firstResponder() == responder; }
    // Gives the keyboard to `responder` (the previous one resigns first); false when
    // the previous one refuses to resign.
    bool makeFirstResponder(Responder* responder);
    // Takes the keyboard from `responder`; false when it refuses.
    bool resign(Responder* responder, bool force = false);
    // A responder that is being destroyed lets go of the keyboard without being told.
    void forget(Responder* responder);
    // Takes the keyboard from whoever has it inside `root` (ending editing there).
    void resignWithin(QWidget* root);
    // The accessory or input view of the first responder changed.
    void reloadInputViews(Responder* responder);

    // The height of the phone's own keyboard below the docked views (0 by default).
    int softKeyboardHeight() const { return m_softHeight; }
    void setSoftKeyboardHeight(int height) { m_softHeight = qMax(0, height); }
    // The keyboard's frame in window coordinates while it is up; null otherwise.
    QRect frame() const { return m_frame; }
    bool isShown() const { return !m_frame.isNull(); }

private:
    QRect frameFor(Responder* responder) const;
    void post(const QString& name, const QRect& begin, const QRect& end);
    void show(Responder* responder);
    void hide();

    Responder* m_responder = nullptr;
    QPointer<QWidget> m_widget;
    int m_softHeight = 0;
    QRect m_frame;
};

} // namespace ui
