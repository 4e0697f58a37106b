#pragma once

#include <QString>

class TRVOutputUIData;
namespace ui {
class AlertView;
class AlertViewDelegate;
} // namespace ui

// The plain alert of a message: no title, the message, one "确定". It is shown at once.
namespace TRVMessageAlert {

ui::AlertView* show(const QString& message, ui::AlertViewDelegate* delegate = nullptr);
// The answer's own message (the server's, or the facade's "网络异常").
ui::AlertView* showMessageOf(const TRVOutputUIData& answer, ui::AlertViewDelegate* delegate = nullptr);
// A refused or failed answer: its message, or "网络异常" when it brings none.
ui::AlertView* showFailureOf(const TRVOutputUIData* answer);

} // namespace TRVMessageAlert
