#pragma once

#include <QString>
#include <QStringList>

#include "overlays/AlertOwner.h"

class TRVOutputUIData;
namespace ui {
class AlertView;
class AlertViewDelegate;
} // namespace ui

// The plain alert of a message: no title, the message, one "确定". It is shown
// at once for its owner (the screen it is about, or the application).
namespace TRVMessageAlert {

// What a member reads of an answer, wherever a screen shows it: the server's
// message; when it brings none (or only blanks), a refused or failed answer (or
// none at all) says "网络异常", never nothing, while a success without words
// says nothing (under a title that names it).
QString textOf(const TRVOutputUIData* answer);

// The one maker of an alert without a title whose words are not fixed (an
// answer's, the server's, a variable's), shown at once. A blank message says
// `wordless`, by default "操作成功" (the success the server sent without words),
// so that an alert without a title never comes up empty.
ui::AlertView* show(const ui::AlertOwner& owner, const QString& message, const QString& cancelButtonTitle,
                    const QStringList& otherButtonTitles, ui::AlertViewDelegate* delegate = nullptr,
                    const QString& wordless = {});
// The plain alert: the message (as above) and "确定".
ui::AlertView* show(const ui::AlertOwner& owner, const QString& message, ui::AlertViewDelegate* delegate = nullptr);
// The answer's text (`textOf`).
ui::AlertView* showMessageOf(const ui::AlertOwner& owner, const TRVOutputUIData& answer,
                             ui::AlertViewDelegate* delegate = nullptr);
// A refused or failed answer's text (`textOf`).
ui::AlertView* showFailureOf(const ui::AlertOwner& owner, const TRVOutputUIData* answer);

} // namespace TRVMessageAlert
