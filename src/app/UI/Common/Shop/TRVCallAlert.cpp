/*
 * Asks before a call: offer() shows the alert with a delegate that keeps its own copy of the
 * number, and the delegate passes it to dial() when "呼叫" is pressed.
 */
#include "UI/Common/Shop/TRVCallAlert.h"

#include "Common/TRVLocalizedString.h"

#include "overlays/AlertView.h"
#include "web/UrlOpener.h"

#include <memory>

namespace {

class CallDelegate final : public ui::AlertViewDelegate
{
public:
    explicit CallDelegate(QString number) : m_number(std::move(number)) {}
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override
    {
        Q_UNUSED(alert);
        // Index 1 is "呼叫", the button after the cancel button.
        if (buttonIndex == 1 && !m_number.isEmpty())
            TRVCallAlert::dial(m_number);
    }

private:
    QString m_number;
};

} // namespace

namespace TRVCallAlert {

void dial(const QString& number)
{
    ui::UrlOpener::shared().open(QStringLiteral("tel://") + number);
}

void offer(const ui::AlertOwner& owner, const QString& title, const QString& message, const QString& number)
{
    // Trimmed for this test only; the number goes on as it was given.
    if (number.trimmed().isEmpty())
        return; // nothing to call, nothing to say
    auto* alert = new ui::AlertView(title, message, TRVLocalizedString("取消"), {TRVLocalizedString("呼叫")});
    alert->setDelegate(std::make_shared<CallDelegate>(number));
    alert->show(owner);
}

} // namespace TRVCallAlert
