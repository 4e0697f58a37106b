/*
 * Collects actions in the order added, then sorts them into the cancel, destructive and other
 * places of a newly built alert view or action sheet. A list of handlers is built beside it in the
 * same button order, so a pressed index finds its action's handler.
 */
#include "overlays/AlertController.h"

#include "overlays/ActionSheet.h"
#include "overlays/AlertView.h"

namespace ui {

AlertController::AlertController(const QString& title, const QString& message, Style style)
    : m_title(title), m_message(message), m_style(style)
{
}

void AlertController::addAction(const QString& title, ActionStyle style, std::function<void()> handler)
{
    m_actions.append({title, style, std::move(handler)});
}

ChoiceView* AlertController::show(QWidget* raisedFrom) const
{
    QString cancel;
    QString destructive;
    QStringList others;
    // Button index to handler, in the order the built view numbers its buttons.
    QList<std::function<void()>> handlers;
    std::function<void()> cancelHandler;
    std::function<void()> destructiveHandler;
    QList<std::function<void()>> otherHandlers;
    for (const Action& action : m_actions) {
        // Only the first titled cancel action takes the cancel place; a later one joins the
        // others, as does a destructive action in an alert.
        if (action.style == ActionStyle::Cancel && cancel.isEmpty()) {
            cancel = action.title;
            cancelHandler = action.handler;
        } else if (action.style == ActionStyle::Destructive && destructive.isEmpty() && m_style == Style::ActionSheet) {
            destructive = action.title;
            destructiveHandler = action.handler;
        } else {
            others.append(action.title);
            otherHandlers.append(action.handler);
        }
    }
    ChoiceView* choice = nullptr;
    if (m_style == Style::Alert) {
        choice = new AlertView(m_title, m_message, cancel, others);
        // Cancel leads in an alert and ends a sheet. Cancel, Save and a destructive Delete become
        // 0, 1, 2 in an alert, but Delete 0, Save 1, Cancel 2 in a sheet.
        if (!cancel.isEmpty())
            handlers.append(cancelHandler);
        handlers.append(otherHandlers);
    } else {
        auto* sheet = new ActionSheet(m_title, nullptr, cancel, destructive, others);
        sheet->setMessage(m_message);
        choice = sheet;
        if (!destructive.isEmpty())
            handlers.append(destructiveHandler);
        handlers.append(otherHandlers);
        if (!cancel.isEmpty())
            handlers.append(cancelHandler);
    }
    // The list is captured by value, so the handlers outlast this controller. An action without a
    // handler still holds its slot, which keeps later indexes right, and is skipped here.
    choice->setHandler([handlers](int index) {
        if (index >= 0 && index < handlers.size() && handlers[index])
            handlers[index]();
    });
    choice->showInView(raisedFrom);
    return choice;
}

} // namespace ui
