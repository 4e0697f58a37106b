/*
 * Builds the registration form that its subclasses complete: they name the account row, say
 * whether there is a code row, handle the submit press and supply the login screen. viewDidLoad
 * turns those answers into a list of rows, has the shared helper create the views and keeps
 * pointers to them. checkFilled, the password's visibility and the way to the login are shared by
 * the forms built on it.
 */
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
    QList<FieldRow> rows{{accountLabel(), QStringLiteral("m_txfUserPhone"), accountPlaceholder()}};
    // hasCodeRow() is asked several times in this method and must answer the same each time, or
    // the row indexes below would point at the wrong field.
    if (hasCodeRow())
        rows.append({TRVLocalizedString("短信验证"), QStringLiteral("m_txfCaptcha"),
                     TRVLocalizedString("请输入短信验证码")});
    rows.append(
        {TRVLocalizedString("密码"), QStringLiteral("m_txfUserPW"), TRVLocalizedString("请输入新密码")});
    // With a code row the rows are account 0, code 1 and password 2, so the eye goes to row 2.
    // Without one the code row is -1 and the password, with the eye, is row 1.
    const LabelledRows made = labelledRows(root, rows, hasCodeRow() ? 1 : -1, int(rows.size()) - 1);
    m_userPhone = made.fields.first();
    m_captcha = hasCodeRow() ? made.fields[1] : nullptr;
    m_password = made.fields.last();
    m_captchaButton = made.codeButton;
    m_eye = made.eye;
    m_userPhoneLabel = made.labels.first();
    auto* hint = new ui::Label(
        TRVLocalizedString("密码要求：大写字母、小写字母、符号（不能有空格），至少包含三种，总长度6-16位"),
        root);
    hint->setObjectName(QStringLiteral("m_lbMessage"));
    hint->setFont(ui::Font::system(12));
    hint->setTextColor(kLabelText);
    hint->setNumberOfLines(0);
    // QRect::bottom() is y + height - 1, so adding 7 leaves six free points: a panel whose
    // bottom() is 146 puts the hint at 153.
    hint->setGeometry(15, made.panel->geometry().bottom() + 7, width - 30, 48);
    m_submit = actionButtonBelow(root, hint, QStringLiteral("m_btnSubmit"), TRVLocalizedString("注册"), 10);
    addRightBarButton(TRVLocalizedString("登录"), this, [this] { pressLoginNow(); });
    // Needs m_password and m_eye, so it comes after both are taken from the made rows.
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
    // Empty fields are gathered into one message, so the member sees them together in a single
    // notice; an empty message means that nothing is missing.
    const QString missing = TRVAccountFormRules::missingFieldsMessage(required, TRVLocalizedString("必填"));
    if (missing.isEmpty())
        return true;
    showNotice(this, missing);
    return false;
}

void TRVRegisterFormViewController::pressLoginNow()
{
    // When a login opened this form it lies just below in the stack, so going back to it avoids
    // pushing a second login on top.
    if (m_fromLogin)
        TRVPageUtility::popViewController(navigationController(), true);
    else
        TRVPageUtility::pushViewController(newLogin(), this, true);
}
