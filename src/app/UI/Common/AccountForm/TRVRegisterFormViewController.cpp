#include "UI/Common/AccountForm/TRVRegisterFormViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/AccountForm/TRVAccountFormRules.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"

using namespace TRVAccountFormViews;

void TRVRegisterFormViewController::viewDidLoad()
{
    TRVAccountFormViewController::viewDidLoad();
    setTitle(TRVLocalizedString("注册"));
    QWidget* root = view();
    const int width = root->width();
    const bool codeRow = hasCodeRow();
    const int passwordY = codeRow ? 89 : 45;
    ui::View* rows = rowsPanel(root, codeRow ? 3 : 2);
    m_userPhoneLabel = fieldLabel(rows, accountLabel(), QRect(15, 1, 70, 43));
    fieldLabel(rows, TRVLocalizedString("密码"), QRect(15, passwordY, 70, 43));
    m_userPhone = field(rows, QStringLiteral("m_txfUserPhone"), accountPlaceholder(), QRect(90, 1, width - 105, 43));
    if (codeRow) {
        fieldLabel(rows, TRVLocalizedString("短信验证"), QRect(15, 45, 70, 43));
        m_captcha = field(rows, QStringLiteral("m_txfCaptcha"), TRVLocalizedString("请输入短信验证码"),
                          QRect(90, 45, width - 205, 43));
        m_captchaButton = codeButton(rows, QStringLiteral("m_btnCaptcha"), QRect(width - 110, 52, 95, 30));
        m_captchaButton->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Highlighted);
    }
    m_password = field(rows, QStringLiteral("m_txfUserPW"), TRVLocalizedString("请输入新密码"),
                       QRect(90, passwordY, width - 145, 43));
    m_eye = new ui::Button(ui::Button::Type::Custom, rows);
    m_eye->setObjectName(QStringLiteral("m_btnPWVisible"));
    m_eye->setGeometry(width - 50, passwordY + 7, 36, 30);
    const int hintY = rows->geometry().bottom() + 6;
    auto* hint = new ui::Label(
        TRVLocalizedString("密码要求：大写字母、小写字母、符号（不能有空格），至少包含三种，总长度6-16位"), root);
    hint->setObjectName(QStringLiteral("m_lbMessage"));
    hint->setFont(ui::Font::system(12));
    hint->setTextColor(kLabelText);
    hint->setNumberOfLines(0);
    hint->setGeometry(15, hintY, width - 30, 48);
    m_submit = button(root, QStringLiteral("m_btnSubmit"), TRVLocalizedString("注册"), kSubmitRed,
                      QRect(15, hintY + 58, width - 30, 40));
    m_submit->setTitle(TRVLocalizedString("注册"), ui::Button::State::Highlighted);
    addRightBarButton(TRVLocalizedString("登录"), this, [this] { pressLoginNow(); });
    setPWVisible(false);
    for (ui::TextField* textField : {m_userPhone.data(), m_captcha.data(), m_password.data()})
        if (textField)
            textField->setDelegate(this);
    connect(m_eye, &ui::Button::clicked, this, &TRVRegisterFormViewController::pressChangePWVisible);
    connect(m_submit, &ui::Button::clicked, this, &TRVRegisterFormViewController::pressRegisterNow);
}

void TRVRegisterFormViewController::setPWVisible(bool visible)
{
    m_pwVisible = visible;
    showPassword(m_password, m_eye, visible);
}

bool TRVRegisterFormViewController::shouldReturn(ui::TextField* field)
{
    field->resignFirstResponder();
    return true;
}

bool TRVRegisterFormViewController::checkFilled(const QList<QPair<QString, QString>>& fields)
{
    QList<TRVAccountFormRules::RequiredField> required;
    for (const auto& [name, text] : fields)
        required.append({name, text});
    const QString missing = TRVAccountFormRules::missingFieldsMessage(required, TRVLocalizedString("必填"));
    if (missing.isEmpty())
        return true;
    showNotice(missing);
    return false;
}

void TRVRegisterFormViewController::pressLoginNow()
{
    if (m_fromLogin)
        TRVPageUtility::popViewController(navigationController(), true);
    else
        TRVPageUtility::pushViewController(newLogin(), this, true);
}
