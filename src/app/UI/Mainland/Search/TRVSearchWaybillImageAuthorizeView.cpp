/*
 * Builds the entry form and keeps its two buttons in step with the lengths of the typed texts. An
 * edit in either field goes through one slot, which repaints submit and puts the code button back
 * to idle. A touch on the code button runs the host's block, then starts a timer whose ticks
 * rewrite the title until the count drops below zero. The countdown lives in m_second and
 * m_scheduledTimer together, and resetCodeButton() is the way back to idle whether the count ran
 * out, a text changed or the form left the screen.
 */
#include "UI/Mainland/Search/TRVSearchWaybillImageAuthorizeView.h"

#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/VerificationCodeView/TRVCountdownTitle.h"

#include "Common/TRVLocalizedString.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"
#include "core/View.h"
#include "text/Keyboard.h"
#include "text/TextField.h"

#include <QEvent>
#include <QPalette>

namespace {

// Shared by the disabled buttons and the separator line, so a change here shows in both.
const QColor kIdleGrey(200, 199, 204);
using TRVColors::kRed;
const QColor kCodeBlue(51, 153, 255);
const QColor kAuthorizeCaptionGrey(109, 109, 114);

ui::Label* captionLabel(QWidget* parent, const QString& text, const QRect& frame)
{
    auto* label = new ui::Label(text, parent);
    label->setFont(ui::Font::system(14));
    label->setTextColor(kAuthorizeCaptionGrey);
    label->setGeometry(frame);
    return label;
}

// A rounded box with its field inside, inset so the text clears the corners.
ui::TextField* boxedField(QWidget* parent, const QRect& box, QPointer<ui::View>& background)
{
    // Created before the field because a later sibling is stacked on top; the other way round the
    // box would cover the text. It goes back through the reference since the return value is taken
    // by the field. A box 225 wide at x 80 gives a field 209 wide at x 88.
    background = new ui::View(box, parent);
    background->setCornerRadius(4);
    auto* field = new ui::TextField(parent);
    field->setGeometry(box.adjusted(8, 0, -8, 0));
    field->setFont(ui::Font::system(14));
    field->setTextColor(Qt::black);
    field->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    return field;
}

// Colour and enabled state are set in one call, so callers pass a matching pair and a grey button
// is also one that cannot be pressed.
void paintButton(ui::Button* button, const QColor& background, bool touchable)
{
    button->setCornerRadius(4);
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(background);
    button->setEnabled(touchable);
}

} // namespace

// The constructor is private, so forms are made here. A given parent owns the form; with a null
// parent the caller does.
TRVSearchWaybillImageAuthorizeView* TRVSearchWaybillImageAuthorizeView::waybillImageAuthorizeView(QWidget* parent)
{
    return new TRVSearchWaybillImageAuthorizeView(parent);
}

// The layout of a 320-point phone; the host stretches the form to its detail area.
TRVSearchWaybillImageAuthorizeView::TRVSearchWaybillImageAuthorizeView(QWidget* parent) : QWidget(parent)
{
    resize(ui::Screen::width, FormHeight);
    m_noteLabel = new ui::Label(this);
    m_noteLabel->setObjectName(QStringLiteral("noteLabel"));
    m_noteLabel->setNumberOfLines(0);
    m_noteLabel->setLineBreak(ui::Label::LineBreak::CharWrap);
    m_noteLabel->setGeometry(15, 8, 290, 40);
    m_line = new QWidget(this);
    m_line->setGeometry(0, 55, ui::Screen::width, 1);

    m_mobileTitleLabel = captionLabel(this, TRVLocalizedString("手机号"), QRect(15, 68, 62, 36));
    m_mobileTextField = boxedField(this, QRect(80, 68, 225, 36), m_mobileTextFieldBackgroundView);
    m_mobileTextField->setObjectName(QStringLiteral("mobileTextField"));

    m_codeTitleLabel = captionLabel(this, TRVLocalizedString("短信验证"), QRect(15, 114, 62, 36));
    m_codeTextField = boxedField(this, QRect(80, 114, 127, 36), m_codeTextFieldBackgroundView);
    m_codeTextField->setObjectName(QStringLiteral("codeTextField"));
    m_codeButton = new ui::Button(ui::Button::Type::Custom, this);
    m_codeButton->setObjectName(QStringLiteral("codeButton"));
    // Ends at 213 + 92 = 305, the right edge of the mobile box above (80 + 225), and leaves 6
    // points after the code box, which ends at 207.
    m_codeButton->setGeometry(213, 114, 92, 36);

    m_errorLabel = new ui::Label(this);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setFont(ui::Font::system(12));
    m_errorLabel->setTextColor(kRed);
    m_errorLabel->setGeometry(80, 153, 225, 18);

    m_submitButton = new ui::Button(ui::Button::Type::Custom, this);
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setGeometry(15, 176, 290, 40);

    connect(m_codeButton, &ui::Button::clicked, this, &TRVSearchWaybillImageAuthorizeView::codeButtonTouched);
    connect(m_submitButton, &ui::Button::clicked, this, &TRVSearchWaybillImageAuthorizeView::submitButtonTouched);
    // Both fields share one slot because submit depends on the two lengths together.
    for (ui::TextField* field : {m_mobileTextField.data(), m_codeTextField.data()})
        connect(field, &ui::TextField::editingChanged, this, &TRVSearchWaybillImageAuthorizeView::textFieldTextDidChange);
    m_mobileTextField->setText(QString());
    // Has to come after the widgets are built: it styles them through their pointers, and its
    // closing reset reads the mobile field and paints the code button.
    setStyle();
}

// The timer's callback holds a bare pointer to the form, so no tick may come once destruction has
// begun.
TRVSearchWaybillImageAuthorizeView::~TRVSearchWaybillImageAuthorizeView() { m_scheduledTimer.stop(); }

QSize TRVSearchWaybillImageAuthorizeView::sizeThatFits(QSize size) const
{
    Q_UNUSED(size);
    return QSize(ui::Screen::width, FormHeight);
}

void TRVSearchWaybillImageAuthorizeView::setStyle()
{
    // A plain QWidget leaves its background unpainted unless auto-fill is on; the palette colour
    // alone would not show.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    m_noteLabel->setFont(ui::Font::system(14));
    m_noteLabel->setTextColor(QColor(190, 190, 190));
    m_noteLabel->setText(TRVLocalizedString("请输入寄件人或收件人手机号码进行验证，查看签收图片"));
    m_line->setAutoFillBackground(true);
    QPalette linePalette = m_line->palette();
    linePalette.setColor(QPalette::Window, kIdleGrey);
    m_line->setPalette(linePalette);

    m_mobileTextField->setPlaceholderText(TRVLocalizedString("请输入运单上的手机号"));
    m_mobileTextFieldBackgroundView->setBackgroundColor(QColor(217, 217, 217));
    m_codeTextField->setPlaceholderText(TRVLocalizedString("输入验证码"));
    m_codeTextFieldBackgroundView->setBackgroundColor(QColor(242, 242, 242));

    m_submitButton->setTitle(TRVLocalizedString("提交"));
    m_submitButton->setFont(ui::Font::system(14));
    // Submit starts disabled, as both fields are empty; from here on textFieldTextDidChange()
    // decides its state.
    paintButton(m_submitButton, kIdleGrey, false);
    resetCodeButton();
}

QString TRVSearchWaybillImageAuthorizeView::countdownTitle(int second)
{
    return TRVCountdownTitle(second);
}

void TRVSearchWaybillImageAuthorizeView::textFieldTextDidChange()
{
    // Both lengths must match exactly: 11 and 6 turn submit red, while 11 and 5 or 12 and 6 leave
    // it grey and disabled.
    const bool ready = m_mobileTextField->text().size() == MobileLength && m_codeTextField->text().size() == CodeLength;
    paintButton(m_submitButton, ready ? kRed : kIdleGrey, ready);
    // Any change of either entry makes the code asked for stale: the button comes back.
    resetCodeButton();
}

void TRVSearchWaybillImageAuthorizeView::resetCodeButton()
{
    // Refilled on each reset, so second() reports the full 90 while idle and not what was left of
    // a broken-off count.
    m_second = CountdownSeconds;
    m_scheduledTimer.stop();
    m_codeButton->setFont(ui::Font::system(14));
    m_codeButton->setTitle(TRVLocalizedString("发送验证码"));
    const bool complete = m_mobileTextField->text().size() == MobileLength;
    paintButton(m_codeButton, complete ? kCodeBlue : kIdleGrey, complete);
}

void TRVSearchWaybillImageAuthorizeView::updateCodeButton()
{
    // Counts first and tests afterwards, so zero still gets its own title for a full tick. From 90
    // the first tick shows 89, the 90th shows 0, and the 91st reaches -1 and resets the button,
    // which also puts the counter back to 90.
    --m_second;
    if (m_second < 0) {
        resetCodeButton();
        return;
    }
    m_codeButton->setTitle(countdownTitle(m_second));
}

void TRVSearchWaybillImageAuthorizeView::codeButtonTouched()
{
    // Refuses 10 characters or fewer. The button is disabled at such lengths, so this matters to
    // code that calls this public method directly.
    if (m_mobileTextField->text().size() <= MobileLength - 1) {
        m_errorLabel->setText(TRVLocalizedString("请重新输入手机号"));
        return;
    }
    // Reached only with a long enough number: the keyboard goes and an earlier refusal is wiped
    // before the host is asked for a code.
    endEditing();
    m_errorLabel->setText(QString());
    if (!m_codeBlock)
        return;
    // With no block set the method has already returned, so a countdown never runs for a request
    // nobody made.
    m_codeBlock();
    if (m_scheduledTimer.isActive())
        return;
    // Started once for the whole countdown; updateCodeButton() relies on the ticks repeating and
    // stops them itself through the reset.
    m_scheduledTimer.start(TickMs, [this] { updateCodeButton(); }, true);
    m_second = CountdownSeconds;
    // Disabled for as long as the count runs, which keeps a second request from being made with
    // the same press.
    paintButton(m_codeButton, kIdleGrey, false);
    m_codeButton->setTitle(countdownTitle(m_second));
}

void TRVSearchWaybillImageAuthorizeView::submitButtonTouched()
{
    // The number is checked before the code, so when both are short the message is about the
    // number.
    if (m_mobileTextField->text().size() <= MobileLength - 1) {
        m_errorLabel->setText(TRVLocalizedString("请重新输入手机号"));
        return;
    }
    endEditing();
    // Clears the old message before the code is checked; a code of 5 characters or fewer then puts
    // its own in place.
    m_errorLabel->setText(QString());
    if (m_codeTextField->text().size() <= CodeLength - 1) {
        m_errorLabel->setText(TRVLocalizedString("请重新输入验证码"));
        return;
    }
    // Longer entries (which the host's input rules never let in) end silently.
    if (m_mobileTextField->text().size() == MobileLength && m_codeTextField->text().size() == CodeLength
        && m_submitBlock)
        m_submitBlock();
}

void TRVSearchWaybillImageAuthorizeView::endEditing() { ui::Keyboard::shared().resignWithin(this); }

void TRVSearchWaybillImageAuthorizeView::mousePressEvent(QMouseEvent* event)
{
    // The base handler is left out on purpose of the event's flow: it would ignore the press and
    // let it travel to the parent, whereas here it ends with the form.
    Q_UNUSED(event);
    endEditing();
}

// The host takes a panel off its detail area by hiding it; a form hidden
// only because its screen went under another stays as it is.
void TRVSearchWaybillImageAuthorizeView::hideEvent(QHideEvent* event)
{
    // Qt sends a hide event for a hidden ancestor too, but isHidden() is true only when this
    // widget was itself hidden, which is what tells the two cases apart.
    QWidget::hideEvent(event);
    if (isHidden())
        leftTheScreen();
}

bool TRVSearchWaybillImageAuthorizeView::event(QEvent* event)
{
    // Qt sends ParentChange after the parent has been replaced, so a null parent here means the
    // form was taken out of its host, not moved to another.
    if (event->type() == QEvent::ParentChange && !parentWidget())
        leftTheScreen();
    return QWidget::event(event);
}

// May run more than once for one removal, by hiding and by losing the parent; a repeated reset
// gives the same idle state.
void TRVSearchWaybillImageAuthorizeView::leftTheScreen()
{
    resetCodeButton();
    endEditing();
}
