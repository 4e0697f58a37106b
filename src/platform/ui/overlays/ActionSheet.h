#pragma once

#include "core/Delegate.h"
#include "overlays/ChoiceView.h"

#include <memory>

namespace ui {

class ActionSheet;

// Hears the buttons of an action sheet.
class ActionSheetDelegate
{
public:
    virtual ~ActionSheetDelegate() = default;
    virtual void clickedButtonAtIndex(ActionSheet* sheet, int buttonIndex)
    {
        Q_UNUSED(sheet);
        Q_UNUSED(buttonIndex);
    }
    virtual void willDismissWithButtonIndex(ActionSheet* sheet, int buttonIndex)
    {
        Q_UNUSED(sheet);
        Q_UNUSED(buttonIndex);
    }
    virtual void didDismissWithButtonIndex(ActionSheet* sheet, int buttonIndex)
    {
        Q_UNUSED(sheet);
        Q_UNUSED(buttonIndex);
    }
};

// A sheet of buttons rising from the bottom of the window. Indexes: the
// destructive button first (0), the other buttons, the cancel button last.
// A touch above the sheet presses the cancel button when there is one.
class ActionSheet : public ChoiceView
{
    Q_OBJECT
public:
    ActionSheet(const QString& title, ActionSheetDelegate* delegate = nullptr, const QString& cancelButtonTitle = {},
                const QString& destructiveButtonTitle = {}, const QStringList& otherButtonTitles = {});

    void setDelegate(ActionSheetDelegate* delegate) { m_delegate = delegate; }
    void setDelegate(std::shared_ptr<ActionSheetDelegate> delegate);
    ActionSheetDelegate* delegate() const { return m_delegate.get(); }
    int firstOtherButtonIndex() const;

    static QList<ActionSheet*> visibleSheets();

protected:
    void layoutChoice() override;
    void notifyClicked(int index) override;
    void notifyWillDismiss(int index) override;
    void notifyDidDismiss(int index) override;
    void touchedOutside() override;
    QRect panelRect() const override { return m_panel; }
    void paintEvent(QPaintEvent* event) override;

private:
    Delegate<ActionSheetDelegate> m_delegate;
    std::shared_ptr<ActionSheetDelegate> m_keptDelegate;
    QRect m_panel;
    QRect m_group;
    QRect m_cancelGroup;
    QRect m_titleRect;
};

} // namespace ui
