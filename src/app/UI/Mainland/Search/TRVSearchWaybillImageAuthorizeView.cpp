#include "UI/Mainland/Search/TRVSearchWaybillImageAuthorizeView.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Mainland/Search/TRVWaybillInputRules.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "text/TextField.h"

TRVSearchWaybillImageAuthorizeView* TRVSearchWaybillImageAuthorizeView::waybillImageAuthorizeView(QWidget* parent)
{
    return new TRVSearchWaybillImageAuthorizeView(parent);
}

TRVSearchWaybillImageAuthorizeView::TRVSearchWaybillImageAuthorizeView(QWidget* parent) : QWidget(parent)
{
    resize(320, 200);
    auto* tip = new ui::Label(TRVLocalizedString("查看签收底单需验证收寄件人手机号"), this);
    tip->setFont(ui::Font::system(12));
    tip->setTextColor(QColor(118, 118, 118));
    tip->setGeometry(15, 10, 290, 20);
    m_mobileTextField = new ui::TextField(this);
    m_mobileTextField->setObjectName(QStringLiteral("mobileTextField"));
    m_mobileTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_mobileTextField->setBorderStyle(ui::TextField::BorderStyle::RoundedRect);
    m_mobileTextField->setPlaceholderText(TRVLocalizedString("请输入手机号"));
    m_mobileTextField->setGeometry(15, 38, 290, 36);
    m_codeTextField = new ui::TextField(this);
    m_codeTextField->setObjectName(QStringLiteral("codeTextField"));
    m_codeTextField->setKeyboardType(ui::TextField::KeyboardType::NumberPad);
    m_codeTextField->setBorderStyle(ui::TextField::BorderStyle::RoundedRect);
    m_codeTextField->setPlaceholderText(TRVLocalizedString("请输入验证码"));
    m_codeTextField->setGeometry(15, 82, 180, 36);
    m_codeButton = new ui::Button(ui::Button::Type::Custom, this);
    m_codeButton->setObjectName(QStringLiteral("codeButton"));
    m_codeButton->setTitle(TRVLocalizedString("获取验证码"));
    m_codeButton->setTitleColor(Qt::white);
    m_codeButton->setBackgroundColor(QColor(235, 29, 33));
    m_codeButton->setCornerRadius(3);
    m_codeButton->setGeometry(205, 82, 100, 36);
    m_errorLabel = new ui::Label(this);
    m_errorLabel->setObjectName(QStringLiteral("errorLabel"));
    m_errorLabel->setFont(ui::Font::system(12));
    m_errorLabel->setTextColor(QColor(235, 29, 33));
    m_errorLabel->setGeometry(15, 122, 290, 18);
    m_submitButton = new ui::Button(ui::Button::Type::Custom, this);
    m_submitButton->setObjectName(QStringLiteral("submitButton"));
    m_submitButton->setTitle(TRVLocalizedString("确定"));
    m_submitButton->setTitleColor(Qt::white);
    m_submitButton->setBackgroundColor(QColor(235, 29, 33));
    m_submitButton->setCornerRadius(3);
    m_submitButton->setGeometry(15, 148, 290, 40);
    connect(m_codeButton, &ui::Button::clicked, this, &TRVSearchWaybillImageAuthorizeView::codeButtonTouched);
    connect(m_submitButton, &ui::Button::clicked, this, &TRVSearchWaybillImageAuthorizeView::submitButtonTouched);
}

void TRVSearchWaybillImageAuthorizeView::resetCodeButton() { m_codeButton->setEnabled(true); }

void TRVSearchWaybillImageAuthorizeView::codeButtonTouched()
{
    if (m_mobileTextField->text().size() != TRVWaybillInputRules::MobileLength)
        return;
    m_mobileTextField->resignFirstResponder();
    m_codeTextField->resignFirstResponder();
    m_errorLabel->setText(QString());
    if (m_codeAction)
        m_codeAction();
}

void TRVSearchWaybillImageAuthorizeView::submitButtonTouched()
{
    if (m_mobileTextField->text().size() != TRVWaybillInputRules::MobileLength
        || m_codeTextField->text().size() != TRVWaybillInputRules::CaptchaLength)
        return;
    if (m_submitAction)
        m_submitAction();
}
