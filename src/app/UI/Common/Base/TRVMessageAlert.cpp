#include "UI/Common/Base/TRVMessageAlert.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVOutputUIData.h"

#include "overlays/AlertView.h"

namespace TRVMessageAlert {

QString textOf(const TRVOutputUIData* answer)
{
    const QString message = answer ? answer->message().value_or(QString()) : QString();
    if (!message.isEmpty() || (answer && answer->isSuccess()))
        return message;
    return TRVLocalizedString("网络异常");
}

ui::AlertView* show(const QString& message, ui::AlertViewDelegate* delegate)
{
    const QString words = message.trimmed().isEmpty() ? TRVLocalizedString("操作成功") : message;
    auto* alert = new ui::AlertView(QString(), words, TRVLocalizedString("确定"), {}, delegate);
    alert->show();
    return alert;
}

ui::AlertView* showMessageOf(const TRVOutputUIData& answer, ui::AlertViewDelegate* delegate)
{
    return show(textOf(&answer), delegate);
}

ui::AlertView* showFailureOf(const TRVOutputUIData* answer)
{
    return show(textOf(answer));
}

} // namespace TRVMessageAlert
