/*
 * Turns answers and messages into alerts shown at once. The shorter functions all end in the
 * longest show(), which builds the alert, shows it for its owner and returns it.
 */
#include "UI/Common/Base/TRVMessageAlert.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVOutputUIData.h"

#include "overlays/AlertView.h"

namespace TRVMessageAlert {

QString textOf(const TRVOutputUIData* answer)
{
    const QString message = answer ? answer->message().value_or(QString()) : QString();
    // A success returns even a blank message; only a missing or unsuccessful answer goes on to the
    // fallback.
    if (!message.trimmed().isEmpty() || (answer && answer->isSuccess()))
        return message;
    return TRVLocalizedString("网络异常");
}

ui::AlertView* show(const ui::AlertOwner& owner, const QString& message, const QString& cancelButtonTitle,
                    const QStringList& otherButtonTitles, ui::AlertViewDelegate* delegate,
                    const QString& wordless)
{
    QString words = message;
    // A success with a blank message passes through textOf() unchanged and gets its words here. A
    // message that is not blank keeps its outer spaces, as trimming serves only the test.
    if (words.trimmed().isEmpty())
        words = wordless.isEmpty() ? TRVLocalizedString("操作成功") : wordless;
    auto* alert = new ui::AlertView(QString(), words, cancelButtonTitle, otherButtonTitles, delegate);
    alert->show(owner);
    return alert;
}

ui::AlertView* show(const ui::AlertOwner& owner, const QString& message, ui::AlertViewDelegate* delegate)
{
    return show(owner, message, TRVLocalizedString("确定"), {}, delegate);
}

ui::AlertView* showMessageOf(const ui::AlertOwner& owner, const TRVOutputUIData& answer,
                             ui::AlertViewDelegate* delegate)
{
    return show(owner, textOf(&answer), delegate);
}

ui::AlertView* showFailureOf(const ui::AlertOwner& owner, const TRVOutputUIData* answer)
{
    return show(owner, textOf(answer));
}

} // namespace TRVMessageAlert
