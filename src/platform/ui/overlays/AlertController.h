#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace ui {

class ChoiceView;

// An alert or action sheet described by actions, each with its own handler.
// Showing it builds the matching alert view or sheet; the cancel action takes
// the cancel place whatever the order it was added in.
class AlertController
{
public:
    enum class Style { Alert, ActionSheet };
    enum class ActionStyle { Default, Cancel, Destructive };

    AlertController(const QString& title, const QString& message, Style style);

    void addAction(const QString& title, ActionStyle style, std::function<void()> handler = {});
    int actionCount() const { return m_actions.size(); }

    // Shows it over the window, raised by the screen that holds `raisedFrom`,
    // with which it goes (ChoiceView::showInView); answers what went on screen.
    ChoiceView* show(QWidget* raisedFrom) const;

private:
    struct Action
    {
        QString title;
        ActionStyle style;
        std::function<void()> handler;
    };
    QString m_title;
    QString m_message;
    Style m_style;
    QList<Action> m_actions;
};

} // namespace ui
