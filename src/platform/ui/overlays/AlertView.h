#pragma once

#include "core/Delegate.h"
#include "overlays/ChoiceView.h"

#include <memory>

namespace ui {

class AlertView;

// Hears the buttons of an alert.
class AlertViewDelegate
{
public:
    virtual ~AlertViewDelegate() = default;
    virtual void clickedButtonAtIndex(AlertView* alert, int buttonIndex)
    {
        Q_UNUSED(alert);
        Q_UNUSED(buttonIndex);
    }
    virtual void willDismissWithButtonIndex(AlertView* alert, int buttonIndex)
    {
        Q_UNUSED(alert);
        Q_UNUSED(buttonIndex);
    }
    virtual void didDismissWithButtonIndex(AlertView* alert, int buttonIndex)
    {
        Q_UNUSED(alert);
        Q_UNUSED(buttonIndex);
    }
};

// A centred alert: title, message, a cancel button (index 0 when there is one)
// and other buttons after it. Two buttons sit side by side, the cancel button
// on the left; more are stacked. Make it with new, show it; it deletes itself
// once dismissed.
class AlertView : public ChoiceView
{
    Q_OBJECT
public:
    AlertView(const QString& title, const QString& message, const QString& cancelButtonTitle = {},
              const QStringList& otherButtonTitles = {}, AlertViewDelegate* delegate = nullptr);

    // A delegate that is a QObject is dropped when it is destroyed.
    void setDelegate(AlertViewDelegate* delegate) { m_delegate = delegate; }
    // The alert keeps this delegate alive until the alert is gone, so that one
    // whose creator went away still hears the buttons.
    void setDelegate(std::shared_ptr<AlertViewDelegate> delegate);
    AlertViewDelegate* delegate() const { return m_delegate.get(); }

    // Shows it for its owner. A screen's alert goes, unanswered, when that
    // screen leaves (and is not shown at all once it left). The application's
    // own stays whatever screen leaves (a message about what a screen that
    // closed did, a network failure); one that holds the person's data goes
    // when the person changes. An alert whose owner names no screen is not
    // shown.
    void show(const AlertOwner& owner);

    int addButton(const QString& title) { return appendButton(title); }
    int firstOtherButtonIndex() const { return numberOfButtons() > (cancelButtonIndex() >= 0 ? 1 : 0) ? (cancelButtonIndex() >= 0 ? 1 : 0) : -1; }

    static QList<AlertView*> visibleAlerts();

protected:
    void layoutChoice() override;
    void notifyClicked(int index) override;
    void notifyWillDismiss(int index) override;
    void notifyDidDismiss(int index) override;
    QRect panelRect() const override { return m_panel; }
    void paintEvent(QPaintEvent* event) override;

private:
    Delegate<AlertViewDelegate> m_delegate;
    std::shared_ptr<AlertViewDelegate> m_keptDelegate;
    QRect m_panel;
    QRect m_titleRect;
    QRect m_messageRect;
};

} // namespace ui
