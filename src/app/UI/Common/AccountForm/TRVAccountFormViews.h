#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "UI/Common/Base/TRVColors.h"

#include "overlays/AlertOwner.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

namespace ui {
class Button;
class Label;
class TextField;
class View;
} // namespace ui

// The pieces the account forms are drawn from, with the colours they share,
// and the way their buttons follow the fields.
namespace TRVAccountFormViews {

inline const QColor kSeparator(220, 220, 220);
inline const QColor kLabelText(118, 118, 118);
inline const QColor kConfirmPink(234, 110, 126);
inline const QColor& kSubmitRed = TRVColors::kRed;
inline const QColor kCodeBlue(54, 128, 200);
inline const QColor kCodeSetUpBlue(54, 141, 226);
inline const QColor kCodeAgainBlue(51, 153, 255);
// The platform's light grey of a button that cannot be used, and its grey of a pressed code button.
inline const QColor kLightGrey(170, 170, 170);
inline const QColor kGrey(128, 128, 128);

QWidget* separator(QWidget* parent, const QRect& frame);
// A white panel of `rows` field rows, 44 points each, 15 points below the top of
// `parent`: lined above and below it, and between the rows from the labels' edge on.
ui::View* rowsPanel(QWidget* parent, int rows);
ui::Label* fieldLabel(QWidget* parent, const QString& text, const QRect& frame);
ui::TextField* field(QWidget* parent, const QString& name, const QString& placeholder, const QRect& frame);
ui::Button* button(QWidget* parent, const QString& name, const QString& title, const QColor& background,
                   const QRect& frame);
// The send-code button at the end of a code row: "发送验证码" in 13 points.
ui::Button* codeButton(QWidget* parent, const QString& name, const QRect& frame);
// One labelled row of a form: the label's text, the field's object name and placeholder.
struct FieldRow
{
    QString label;
    QString name;
    QString placeholder;
};
// A form's rows panel with a labelled field on each row. The field of row
// `codeRow` (none: -1) leaves room for the send-code button at its end, the
// field of row `eyeRow` for a password eye.
struct LabelledRows
{
    ui::View* panel = nullptr;
    QList<ui::Label*> labels;
    QList<ui::TextField*> fields;
    ui::Button* codeButton = nullptr;
    ui::Button* eye = nullptr;
};
LabelledRows labelledRows(QWidget* root, const QList<FieldRow>& rows, int codeRow = -1, int eyeRow = -1);
// The red action button across the form, `gap` points below `above`.
ui::Button* actionButtonBelow(QWidget* root, const QWidget* above, const QString& name, const QString& title,
                              int gap = 20);
// Enabled on `enabledColour`, or disabled on light grey.
void paint(ui::Button* button, bool enabled, const QColor& enabledColour);
// The password in clear or hidden, with the eye button's picture to match.
void showPassword(ui::TextField* field, ui::Button* eye, bool visible);

// Runs `refresh` while `field` holds `textAfter`, then puts its text and caret
// back: the buttons follow the text as it will be once the keystroke lands.
void refreshAsIfEdited(ui::TextField* field, const QString& textAfter, const std::function<void()>& refresh);
// A form's answer to an edit of `field` (its text-field delegate's): refused when
// it would take `codeField` (none on a form without one) past the code length
// limit; accepted otherwise, with `refresh` run against the text as it will be.
bool acceptEdit(ui::TextField* field, int location, int length, const QString& replacement,
                const ui::TextField* codeField, const std::function<void()>& refresh);
// A form's answer to the clear button: the field empties and `refresh` runs;
// false, since nothing is left for the field to do.
bool clearField(ui::TextField* field, const std::function<void()>& refresh);

// An answer with status "1"; a missing record is a failure.
inline bool succeeded(const TRVOutputUIData* data) { return data && data->isSuccess(); }
// The answer's text as every screen shows it (`TRVMessageAlert::textOf`).
QString messageOf(const TRVOutputUIData* data);

// The alert titled "消息" with a (looked-up or built) message and "确定".
// Whose a form's answer is: the form's while it shows; one that comes while
// another screen covers the form (pushed over it, the login over the member
// tab) is the application's notice, so that no question of a hidden form
// lies over the screen that covers it.
ui::AlertOwner answerOwner(const ui::AlertOwner& form);
void showNotice(const ui::AlertOwner& form, const QString& message);
// An answer's alert: `title` (looked up by the caller, may be empty), the
// answer's text (`messageOf`), "确定". Without a title it is the plain
// message alert, which never comes up empty.
void showAnswer(const ui::AlertOwner& form, const QString& title, const TRVOutputUIData* data);
// A saved change: the form tells the answer as `showAnswer` does and pops
// 0.1 s later; as it pops, the alert passes to the screen the member is left
// on (the one below the form), so that the pop does not take it away unread:
// it stays until "确定".
void leaveWithAnswer(ui::ViewController* form, const QString& title, const TRVOutputUIData* data);

} // namespace TRVAccountFormViews
