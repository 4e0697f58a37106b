/*
 * Shows a login form with an account and a password and sends what was typed to the data
 * controller. Each edit repaints the icons and the login button, and a press or the return key on
 * the password checks both texts, shows the loading view and holds a ticket for the request. The
 * answer comes back through the listener callback, which either dismisses the presented stack or
 * shows an alert over the form. The policy supplies the screens that the other two buttons push.
 */
#include "UI/Common/AccountForm/TRVPasswordLoginViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVLoginInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"
#include "text/Keyboard.h"

using namespace TRVAccountFormViews;

namespace {
constexpr int kLoginRowHeight = 44;
} // namespace

TRVPasswordLoginViewController::TRVPasswordLoginViewController(TRVLoginPolicy policy, QObject* parent)
    : TRVAccountFormViewController(parent), m_policy(std::move(policy))
{
}

TRVPasswordLoginViewController::~TRVPasswordLoginViewController()
{
    // The data controller must not call back into a form that is being destroyed.
    resignDataControllerListener();
}

void TRVPasswordLoginViewController::viewDidLoad()
{
    TRVAccountFormViewController::viewDidLoad();
    setTitle(TRVLocalizedString("登录"));
    QWidget* root = view();
    const int width = root->width();
    m_content = new ui::View(root);
    m_content->setObjectName(QStringLiteral("m_viewContent"));
    m_content->setBackgroundColor(Qt::white);
    m_content->setBorder(1, kSeparator);
    // One point wider than the screen on each side, so that the left and right borders fall
    // outside it and only the top and bottom lines show. The height is two rows of 44 and the
    // one-point separator, 89 in all.
    m_content->setGeometry(-1, 15, width + 2, 2 * kLoginRowHeight + 1);
    separator(m_content, QRect(45, kLoginRowHeight, width - 45, 1));
    m_userNameIcon = new ui::ImageView(m_content);
    m_userNameIcon->setGeometry(16, 12, 20, 20);
    m_passwordIcon = new ui::ImageView(m_content);
    // The second row starts at 45, below the separator, so 44 + 13 = 57 gives this icon the same
    // 12 points of margin as the one above.
    m_passwordIcon->setGeometry(16, kLoginRowHeight + 13, 20, 20);
    m_userName = field(m_content, QStringLiteral("m_txfUserName"), TRVLocalizedString("手机号/邮箱"),
                       QRect(46, 0, width - 61, kLoginRowHeight));
    m_password = field(m_content, QStringLiteral("m_txfPassword"), TRVLocalizedString("密码"),
                       QRect(46, kLoginRowHeight + 1, width - 61, kLoginRowHeight));
    m_password->setSecureTextEntry(true);
    // The panel ends at 15 + 89 = 104 and the button starts at 88 + 35 = 123, which leaves 19
    // points between them.
    m_login = button(root, QStringLiteral("m_btnLogin"), TRVLocalizedString("立即登录"), kSubmitRed,
                     QRect(15, 2 * kLoginRowHeight + 35, width - 30, 40));
    m_login->setTitle(TRVLocalizedString("立即登录"), ui::Button::State::Highlighted);
    m_forget = new ui::Button(ui::Button::Type::Custom, root);
    m_forget->setObjectName(QStringLiteral("m_btnForgetPW"));
    // The question mark stands after the looked-up text in every region.
    const QString forget = TRVLocalizedString("忘记密码") + QLatin1Char('?');
    m_forget->setTitle(forget);
    m_forget->setTitle(forget, ui::Button::State::Highlighted);
    m_forget->setTitleColor(QColor(109, 109, 114));
    m_forget->setFont(ui::Font::system(14));
    m_forget->setContentAlignment(ui::Button::Alignment::Right);
    // The right edge is width - 165 + 150 = width - 15, in line with that of the login button. The
    // top is at 173, ten points below the login button's end at 163.
    m_forget->setGeometry(width - 165, 2 * kLoginRowHeight + 85, 150, 30);
    addRightBarButton(TRVLocalizedString("注册"), this, [this] { pressRegisterByPhone(); });
    addBackBarButton([this] { backBarButtonTouched(); });
    m_userName->setDelegate(this);
    m_password->setDelegate(this);
    connect(m_login, &ui::Button::clicked, this, &TRVPasswordLoginViewController::pressSureButton);
    connect(m_forget, &ui::Button::clicked, this, &TRVPasswordLoginViewController::pressForgetPW);
    // Sets the first icons and the button colour, which nothing above has done for empty fields;
    // it needs both fields, both icons and the login button to exist.
    updateTextFieldImage();
    showLoadingView(false);
}

// Reads the texts from the fields themselves. During a keystroke it is called through acceptEdit,
// which lets the field hold the coming text meanwhile, so it must only paint and not keep or send
// what it reads.
void TRVPasswordLoginViewController::updateTextFieldImage()
{
    const bool name = !m_userName->text().isEmpty();
    const bool password = !m_password->text().isEmpty();
    m_userNameIcon->setImage(ui::Image::named(name ? QStringLiteral("account_username_highLight")
                                                   : QStringLiteral("account_username_normal")));
    m_passwordIcon->setImage(ui::Image::named(password ? QStringLiteral("account_password_highLight")
                                                       : QStringLiteral("account_password_normal")));
    // Only the colour tells whether the form is complete: the button always reacts.
    m_login->setBackgroundColor(name && password ? kSubmitRed : kNotReady);
}

bool TRVPasswordLoginViewController::shouldChangeCharacters(ui::TextField* field, int location, int length,
                                                            const QString& replacement)
{
    // There is no code field on this form, hence nullptr: no edit is refused for the length of a
    // code.
    return acceptEdit(field, location, length, replacement, nullptr, [this] { updateTextFieldImage(); });
}

bool TRVPasswordLoginViewController::shouldClear(ui::TextField* field)
{
    return clearField(field, [this] { updateTextFieldImage(); });
}

bool TRVPasswordLoginViewController::shouldReturn(ui::TextField* field)
{
    if (field == m_userName) {
        // Return on the account moves on to the password, and return on the password acts as a
        // press of the login button.
        m_password->becomeFirstResponder();
    } else if (field == m_password) {
        endEditing();
        pressSureButton();
    }
    return true;
}

void TRVPasswordLoginViewController::pressSureButton()
{
    // Since the button reacts even when grey, this check is what keeps an incomplete form from
    // being sent.
    if (!checkUserNameAndPW(m_userName->text(), m_password->text()))
        return;
    endEditing();
    showLoadingView(true);
    TRVLoginInputUIData data;
    data.setUsername(m_userName->text());
    data.setPassword(m_password->text());
    // The ticket ties the coming answer to this form; backBarButtonTouched drops it when the
    // member leaves.
    answerTickets().hold(DCManager().loginWithData(&data));
}

void TRVPasswordLoginViewController::TRVDataController_LoginDidFinished(const TRVOutputUIData* data)
{
    // An answer that takeAnswer turns down must neither dismiss this form nor raise an alert on
    // it.
    if (!takeAnswer(data))
        return;
    if (succeeded(data))
        TRVPageUtility::dismissModalViewController(this, true);
    else
        showAnswer(this, TRVLocalizedString("登陆失败"), data);
}

void TRVPasswordLoginViewController::pressForgetPW()
{
    // The policy may leave this function empty, and calling an empty std::function throws.
    if (m_policy.forgotPassword)
        TRVPageUtility::pushViewController(m_policy.forgotPassword(), this, true);
}

void TRVPasswordLoginViewController::pressRegisterByPhone()
{
    if (m_policy.registration)
        TRVPageUtility::pushViewController(m_policy.registration(), this, true);
}

void TRVPasswordLoginViewController::backBarButtonTouched()
{
    // Cleared before the dismissal, so that the form no longer holds a ticket for a login under
    // way while it goes.
    answerTickets().clear();
    TRVPageUtility::dismissModalViewController(this, true);
}

void TRVPasswordLoginViewController::endEditing()
{
    ui::Keyboard::shared().resignWithin(view());
}
