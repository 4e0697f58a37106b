/*
 * Builds the widgets of the account forms and handles their edits and answers. labelledRows() puts
 * a form's panel together from the smaller builders, with fixed offsets and the width the parent
 * has at that moment. acceptEdit() lets a form's refresh() see the coming text before the field
 * really takes it. Alerts go to an owner chosen by answerOwner(), and leaveWithAnswer() also
 * closes the form after a delay while keeping its alert open.
 */
#include "UI/Common/AccountForm/TRVAccountFormViews.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "Scheduler.h"
#include "controllers/NavigationController.h"

#include "controllers/ViewController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/TextMeasure.h"
#include "core/View.h"
#include "overlays/AlertView.h"
#include "text/TextField.h"

#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>

namespace TRVAccountFormViews {

QWidget* separator(QWidget* parent, const QRect& frame)
{
    auto* line = new QWidget(parent);
    // A plain child widget paints its palette's Window colour only with this on; without it the
    // line would not be seen.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kSeparator);
    line->setPalette(palette);
    line->setGeometry(frame);
    return line;
}

ui::View* rowsPanel(QWidget* parent, int rows)
{
    constexpr int rowHeight = 44;
    // Read once, while building: the parent needs its final width before this call, since nothing
    // here lays the rows out again.
    const int width = parent->width();
    auto* panel = new ui::View(parent);
    panel->setBackgroundColor(Qt::white);
    // The extra 1 makes room for the bottom line. Two rows give a height of 89, with full lines at
    // 0 and 88 and an inset one at 44.
    panel->setGeometry(0, 15, width, rows * rowHeight + 1);
    separator(panel, QRect(0, 0, width, 1));
    for (int row = 1; row < rows; ++row)
        separator(panel, QRect(15, row * rowHeight, width - 15, 1));
    separator(panel, QRect(0, rows * rowHeight, width, 1));
    return panel;
}

ui::Label* fieldLabel(QWidget* parent, const QString& text, const QRect& frame)
{
    auto* label = new ui::Label(text, parent);
    // A longer name (the English ones) wraps onto a second line, in a smaller
    // size where a word would not fit, rather than being cut.
    qreal size = 15;
    // Measured as the label lays its lines out, to the fraction of a point.
    const auto widestWord = [&text](const QFont& font) {
        qreal widest = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = qMax(widest, ui::textAdvance(word, font));
        return widest;
    };
    // Lines break at blanks, so only the widest single word decides the size. It steps down from
    // 15 and stops at 11 even if the word is still too wide; in a frame 70 wide, a word may
    // measure up to 69.
    while (size > 11 && widestWord(ui::Font::system(size)) > frame.width() - 1)
        size -= 1;
    label->setFont(ui::Font::system(size));
    label->setTextColor(kLabelText);
    label->setNumberOfLines(2);
    label->setGeometry(frame);
    return label;
}

namespace {

constexpr int kSmallestHint = 12;

bool hintCut(const ui::TextField* field)
{
    // Measures with the font and text rectangle the field has right now, so the answer can change
    // after each new font size.
    return ui::textAdvance(field->placeholderText(), field->font()) > field->textRect().width();
}

} // namespace

ui::TextField* field(QWidget* parent, const QString& name, const QString& placeholder, const QRect& frame)
{
    auto* textField = new ui::TextField(parent);
    textField->setObjectName(name);
    textField->setFont(ui::Font::system(15));
    textField->setPlaceholderText(placeholder);
    textField->setClearButtonMode(ui::TextField::ViewMode::WhileEditing);
    // The frame must be set before the loop below, which compares the hint with the field's text
    // rectangle. From 15 the loop tries 14, 13 and 12 and keeps 12 even if the hint is still too
    // long.
    textField->setGeometry(frame);
    // A hint longer than the field (the code's, beside its button) is shown
    // whole in a smaller size rather than cut.
    for (int size = 14; size >= kSmallestHint && hintCut(textField); --size)
        textField->setFont(ui::Font::system(size));
    return textField;
}

ui::Button* button(QWidget* parent, const QString& name, const QString& title, const QColor& background,
                   const QRect& frame)
{
    auto* made = new ui::Button(ui::Button::Type::Custom, parent);
    made->setObjectName(name);
    made->setTitle(title);
    made->setTitleColor(Qt::white);
    made->setFont(ui::Font::system(15));
    made->setBackgroundColor(background);
    made->setCornerRadius(3);
    made->setGeometry(frame);
    return made;
}

ui::Button* codeButton(QWidget* parent, const QString& name, const QRect& frame)
{
    ui::Button* made = button(parent, name, TRVLocalizedString("发送验证码"), kCodeSetUpBlue, frame);
    made->setFont(ui::Font::system(13));
    return made;
}

// An index outside the rows, such as -1, means no such button; its pointer in the result then
// stays as LabelledRows initialises it. codeRow and eyeRow should name different rows, because
// both buttons sit at the right end and would overlap.
LabelledRows labelledRows(QWidget* root, const QList<FieldRow>& rows, int codeRow, int eyeRow)
{
    constexpr int rowHeight = 44;
    const int width = root->width();
    LabelledRows made;
    made.panel = rowsPanel(root, int(rows.size()));
    for (int index = 0; index < rows.size(); ++index) {
        // Starts just below the row's upper line and, with a height of 43, ends just above the
        // next: row 1 covers 45 to 87, between the lines at 44 and 88.
        const int y = index * rowHeight + 1;
        // Width kept free for the row's button. With a panel 320 wide, a field is 215 wide, or 115
        // in the code row: it then ends at 205 and the button starts at 210. In the eye row it is
        // 175 wide, ending at 265 before the eye at 270.
        const int room = index == codeRow ? 100 : index == eyeRow ? 40 : 0;
        made.labels << fieldLabel(made.panel, rows[index].label, QRect(15, y, 70, rowHeight - 1));
        made.fields << field(made.panel, rows[index].name, rows[index].placeholder,
                             QRect(90, y, width - 105 - room, rowHeight - 1));
        if (index == codeRow) {
            made.codeButton = codeButton(made.panel, QStringLiteral("m_btnCaptcha"), QRect(width - 110, y + 7, 95, 30));
            made.codeButton->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Highlighted);
        }
        if (index == eyeRow) {
            made.eye = new ui::Button(ui::Button::Type::Custom, made.panel);
            made.eye->setObjectName(QStringLiteral("m_btnPWVisible"));
            made.eye->setGeometry(width - 50, y + 7, 36, 30);
        }
    }
    return made;
}

ui::Button* actionButtonBelow(QWidget* root, const QWidget* above, const QString& name, const QString& title, int gap)
{
    // QRect::bottom() is the last row inside the rectangle, hence the 1: a two-row panel at 15
    // with height 89 has bottom() 103, so a gap of 20 puts the button at 124. The widget above
    // must be a child of root, because geometry() is relative to the parent.
    ui::Button* made = button(root, name, title, kSubmitRed,
                              QRect(15, above->geometry().bottom() + 1 + gap, root->width() - 30, 40));
    made->setTitle(title, ui::Button::State::Highlighted);
    return made;
}

void paint(ui::Button* button, bool enabled, const QColor& enabledColour)
{
    button->setEnabled(enabled);
    button->setBackgroundColor(enabled ? enabledColour : kLightGrey);
}

void refreshAsIfEdited(ui::TextField* field, const QString& textAfter, const std::function<void()>& refresh)
{
    // The field holds the coming text only while refresh() runs, so refresh() can read fields in
    // the usual way and still paint for the text after the keystroke. Text and caret are then put
    // back, because the edit itself has not been applied yet.
    const QString before = field->text();
    const int caret = field->cursorPosition();
    {
        // Keeps the field's listeners from taking the swap for typing. The block ends before
        // refresh(), so the field signals normally while that runs.
        const QSignalBlocker quiet(field);
        field->setText(textAfter);
    }
    refresh();
    const QSignalBlocker quiet(field);
    field->setText(before);
    // Comes after the text, because the position counts within the old text and not the tried one.
    field->setCursorPosition(caret);
}

bool acceptEdit(ui::TextField* field, int location, int length, const QString& replacement,
                const ui::TextField* codeField, const std::function<void()>& refresh)
{
    const QString after = TRVAccountFormRules::textAfterEdit(field->text(), location, length, replacement);
    // The code field refuses a too long edit before anything is refreshed: with 8 characters in
    // it, pasting 4 leaves the 8 and does not fill up to 10. With a null codeField no length is
    // checked.
    if (field == codeField && !TRVAccountFormRules::fitsCaptchaField(after))
        return false;
    refreshAsIfEdited(field, after, refresh);
    return true;
}

bool clearField(ui::TextField* field, const std::function<void()>& refresh)
{
    // Emptied before refresh(), which therefore sees the field without text. The clearing is done
    // by the time false is returned.
    field->setText(QString());
    refresh();
    return false;
}

void showPassword(ui::TextField* field, ui::Button* eye, bool visible)
{
    field->setSecureTextEntry(!visible);
    eye->setImage(ui::Image::named(visible ? QStringLiteral("account_eye_highLight")
                                           : QStringLiteral("account_eye_normal")));
}

QString messageOf(const TRVOutputUIData* data)
{
    return TRVMessageAlert::textOf(data);
}

ui::AlertOwner answerOwner(const ui::AlertOwner& form)
{
    // An owner without a screen is passed on unchanged, since forAnswerOf() needs a screen to
    // start from.
    return form.screen() ? ui::AlertOwner::forAnswerOf(form.screen()) : form;
}

void showNotice(const ui::AlertOwner& form, const QString& message)
{
    auto* alert = new ui::AlertView(TRVLocalizedString("消息"), message, TRVLocalizedString("确定"));
    alert->show(answerOwner(form));
}

namespace {
ui::AlertView* tellAnswer(const ui::AlertOwner& owner, const QString& title, const TRVOutputUIData* data)
{
    // An empty title leaves the alert to TRVMessageAlert. Either way the alert is handed back, so
    // that leaveWithAnswer() can follow it through the pop; showAnswer() has no use for it.
    if (title.isEmpty())
        return TRVMessageAlert::show(owner, messageOf(data));
    auto* alert = new ui::AlertView(title, messageOf(data), TRVLocalizedString("确定"));
    alert->show(owner);
    return alert;
}
} // namespace

void showAnswer(const ui::AlertOwner& form, const QString& title, const TRVOutputUIData* data)
{
    tellAnswer(answerOwner(form), title, data);
}

// The answer is the form's while the form shows; as the form pops, it passes
// to the screen below, which the pop uncovers, so that the pop does not take
// it away unread.
void leaveWithAnswer(ui::ViewController* form, const QString& title, const TRVOutputUIData* data)
{
    ui::NavigationController* stack = form ? form->navigationController() : nullptr;
    // Without a form or a stack there is nothing to pop, so the answer is shown at once and no
    // delayed step follows.
    if (!stack) {
        showAnswer(form, title, data);
        return;
    }
    const ui::AlertOwner owner = answerOwner(form);
    const QPointer<ui::AlertView> told = tellAnswer(owner, title, data);
    // Only an alert owned by the leaving form has to move; if answerOwner() chose another screen,
    // the delayed step leaves the alert where it is.
    const bool formsOwn = owner.screen() == form;
    // Stack, form and alert may each be deleted during the delay. The guarded pointers then read
    // null, where plain ones would dangle.
    const QPointer<ui::NavigationController> kept(stack);
    const QPointer<ui::ViewController> leaving(form);
    platform::after(TRVPageUtility::DelayMs, [kept, leaving, told, formsOwn] {
        if (!kept)
            return;
        // An alert the member has already closed must not come back, hence isShown(). The move
        // comes before the pop, while the form is still on its stack.
        if (told && told->isShown() && formsOwn && leaving)
            told->show(ui::AlertOwner::forAnswerAsItLeaves(leaving));
        kept->popViewController(true);
    });
}

} // namespace TRVAccountFormViews
