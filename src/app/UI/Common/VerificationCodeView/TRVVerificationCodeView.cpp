/*
 * Lays out a fixed 300 x 250 panel and runs the countdown of its code button. A tap on that button
 * starts the timer, whose ticks lower the count and rewrite the title until the button takes its
 * red resting look again. Whether a countdown is running is read from the timer itself, so
 * starting and stopping it is what changes the state. Confirming takes the panel out of its parent
 * and deletes it.
 */
#include "UI/Common/VerificationCodeView/TRVVerificationCodeView.h"

#include "UI/Common/VerificationCodeView/TRVCountdownTitle.h"

#include "Common/TRVLocalizedString.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "text/TextField.h"

namespace {

const QColor kGrey = QColor::fromRgbF(190 / 255.0f, 190 / 255.0f, 190 / 255.0f, 1);
const QColor kBrandRed = QColor::fromRgbF(235 / 255.0f, 29 / 255.0f, 33 / 255.0f, 1);

constexpr int PanelWidth = 300;
constexpr int PanelHeight = 250;
constexpr int Margin = 15;
constexpr int RowHeight = 36;
constexpr int FieldX = 90;

ui::Label* nameLabel(const QString& text, int y, QWidget* parent)
{
    auto* label = new ui::Label(text, parent);
    // The width is 90 - 15 - 5 = 70, so a name ends at x 85, 5 points before its field.
    label->setGeometry(Margin, y, FieldX - Margin - 5, RowHeight);
    label->setFont(ui::Font::system(15));
    label->setTextColor(QColor(51, 51, 51));
    return label;
}

ui::TextField* field(const QString& placeholder, const QRect& frame, QWidget* parent)
{
    auto* textField = new ui::TextField(parent);
    textField->setGeometry(frame);
    textField->setFont(ui::Font::system(13));
    textField->setCornerRadius(3);
    textField->setBorder(1, kGrey);
    textField->setPlaceholderText(placeholder);
    textField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    return textField;
}

} // namespace

TRVVerificationCodeView* TRVVerificationCodeView::verificationCodeView(QWidget* parent)
{
    return new TRVVerificationCodeView(parent);
}

TRVVerificationCodeView::TRVVerificationCodeView(QWidget* parent) : ui::View(QRect(0, 0, PanelWidth, PanelHeight), parent)
{
    setObjectName(QStringLiteral("TRVVerificationCodeView"));
    setBackgroundColor(Qt::white);
    setCornerRadius(5);

    m_titleLabel = new ui::Label(TRVLocalizedString("手机验证码"), this);
    m_titleLabel->setGeometry(0, 10, PanelWidth, 30);
    m_titleLabel->setFont(ui::Font::boldSystem(17));
    m_titleLabel->setTextAlignment(Qt::AlignCenter);

    m_mobileNameLabel = nameLabel(TRVLocalizedString("手机号码"), 52, this);
    m_mobileTextfield = field(TRVLocalizedString("请输入运单上手机号码"),
                              QRect(FieldX, 52, PanelWidth - FieldX - Margin, RowHeight), this);
    m_codeNameLabel = nameLabel(TRVLocalizedString("验证码"), 98, this);
    m_codeTextfield = field(TRVLocalizedString("请输入验证码"), QRect(FieldX, 98, 108, RowHeight), this);

    m_codeButton = new ui::Button(this);
    // The button starts at x 203, 5 points after the code field ends at 198, and is 82 wide; it
    // ends at 285, in line with the mobile field above.
    m_codeButton->setGeometry(FieldX + 113, 98, PanelWidth - FieldX - 113 - Margin, RowHeight);
    m_codeButton->setFont(ui::Font::system(13));
    m_codeButton->setCornerRadius(3);
    // This also gives the button its first title.
    paintCodeButton(false);
    connect(m_codeButton, &ui::Button::clicked, this, &TRVVerificationCodeView::codeButtonTouched);

    m_submitButton = new ui::Button(this);
    m_submitButton->setGeometry(Margin, 146, PanelWidth - 2 * Margin, 40);
    m_submitButton->setFont(ui::Font::system(16));
    m_submitButton->setCornerRadius(3);
    m_submitButton->setBackgroundColor(kBrandRed);
    m_submitButton->setTitleColor(Qt::white);
    m_submitButton->setTitle(TRVLocalizedString("确认"));
    connect(m_submitButton, &ui::Button::clicked, this, &TRVVerificationCodeView::submitButtonTouched);

    m_tipLabel = new ui::Label(TRVLocalizedString("如您是澜迅会员，可登录查看签收图，无需验证手机号码。"), this);
    m_tipLabel->setGeometry(Margin, 194, PanelWidth - 2 * Margin, 44);
    m_tipLabel->setFont(ui::Font::system(12));
    m_tipLabel->setTextColor(QColor(118, 118, 118));
    m_tipLabel->setNumberOfLines(0);
    m_tipLabel->setLineBreak(ui::Label::LineBreak::WordWrap);
}

// Only the resting look brings its own title; for the countdown look the caller writes the seconds
// afterwards.
void TRVVerificationCodeView::paintCodeButton(bool countingDown)
{
    if (countingDown) {
        m_codeButton->setBorder(1, kGrey);
        m_codeButton->setBackgroundColor(Qt::white);
        m_codeButton->setTitleColor(kGrey);
        return;
    }
    m_codeButton->setBorder(1, kBrandRed);
    m_codeButton->setBackgroundColor(kBrandRed);
    m_codeButton->setTitleColor(Qt::white);
    m_codeButton->setTitle(TRVLocalizedString("获取验证码"));
}

void TRVVerificationCodeView::codeButtonTouched()
{
    // A tap during a countdown is ignored; otherwise it would put the count back to 10.
    if (m_scheduledTimer.isActive())
        return;
    m_scheduledTimer.start(TickMs, [this] { updateViewReplayButton(); }, true);
    m_second = CountdownSeconds;
    paintCodeButton(true);
    // Shows the full 10 at once, before the first tick lowers it.
    m_codeButton->setTitle(TRVCountdownTitle(m_second));
}

// Runs once per tick. From 10, the first tick shows 09 and the tenth shows 00; the eleventh finds
// the count below 1 and puts the button back to rest.
void TRVVerificationCodeView::updateViewReplayButton()
{
    if (m_second < 1) {
        // Back to the value it had at construction, so second() reads 10 whenever no countdown is
        // running.
        m_second = CountdownSeconds;
        m_scheduledTimer.stop();
        paintCodeButton(false);
        return;
    }
    --m_second;
    m_codeButton->setTitle(TRVCountdownTitle(m_second));
}

void TRVVerificationCodeView::submitButtonTouched()
{
    // Without a parent a widget is a window of its own, so the panel is hidden before it is
    // detached.
    hide();
    setParent(nullptr);
    // Deletion waits for the event loop because this runs inside the click signal of the submit
    // button, a child that would be destroyed with the panel.
    deleteLater();
}
