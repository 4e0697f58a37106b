#include "UI/Common/Base/TRVMessageAlert.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVOutputUIData.h"

#include "overlays/AlertView.h"

namespace TRVMessageAlert {

ui::AlertView* show(const QString& message, ui::AlertViewDelegate* delegate)
{
    auto* alert = new ui::AlertView(QString(), message, TRVLocalizedString("确定"), {}, delegate);
    alert->show();
    return alert;
}

ui::AlertView* showMessageOf(const TRVOutputUIData& answer, ui::AlertViewDelegate* delegate)
{
    return show(answer.message().value_or(QString()), delegate);
}

ui::AlertView* showFailureOf(const TRVOutputUIData* answer)
{
    const QString message = answer ? answer->message().value_or(QString()) : QString();
    return show(message.isEmpty() ? TRVLocalizedString("网络异常") : message);
}

} // namespace TRVMessageAlert
