/*
 * Lays out a success page at fixed heights and offers two ways on. One button passes the mobile
 * number and SMS code stored in this controller to the password form, so both must be set before
 * it is pressed. The other selects the home tab and dismisses the presented pages.
 */
#include "UI/Mainland/Authorization/TRVRegisterSuccessfullyViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Shell/AppDelegate.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Authorization/TRVSetPwdViewController.h"

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

void TRVRegisterSuccessfullyViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    QWidget* root = view();
    const int width = root->width();
    m_imageView = new ui::ImageView(ui::Image::named(QStringLiteral("icon_success")), root);
    // Centres the picture, 80 wide: on a root 320 wide it runs from 120 to 200.
    m_imageView->setGeometry(width / 2 - 40, 40, 80, 80);
    m_contentLabel = new ui::Label(TRVLocalizedString("恭喜你, 注册成功!"), root);
    m_contentLabel->setFont(ui::Font::boldSystem(18));
    m_contentLabel->setTextAlignment(Qt::AlignCenter);
    m_contentLabel->setGeometry(0, 135, width, 30);
    m_titleLabel = new ui::Label(TRVLocalizedString("您现在可以") + QLatin1Char(':'), root);
    m_titleLabel->setFont(ui::Font::system(14));
    m_titleLabel->setTextColor(QColor(109, 109, 114));
    m_titleLabel->setGeometry(15, 190, width - 30, 24);
    m_passwordButton = TRVAccountFormViews::button(root, QStringLiteral("passwordButton"), TRVLocalizedString("设置密码"),
                                                   TRVAccountFormViews::kConfirmPink, QRect(15, 224, width - 30, 40));
    // Placed 15 below the first button, which ends at 224 + 40 = 264.
    m_gotoButton = TRVAccountFormViews::button(root, QStringLiteral("gotoButton"), TRVLocalizedString("立即体验"),
                                               TRVAccountFormViews::kCodeSetUpBlue, QRect(15, 279, width - 30, 40));
    setTitle(TRVLocalizedString("设置密码"));
    connect(m_passwordButton, &ui::Button::clicked, this, &TRVRegisterSuccessfullyViewController::passwordButtonTouchDown);
    connect(m_gotoButton, &ui::Button::clicked, this, &TRVRegisterSuccessfullyViewController::gotoButtonTouchDown);
}

void TRVRegisterSuccessfullyViewController::passwordButtonTouchDown()
{
    auto* setPassword = new TRVSetPwdViewController;
    // Both values are handed over before the push, so the form has them by the time it is shown.
    // They pass on unchanged, even when empty.
    setPassword->setCaptcha(m_captcha);
    setPassword->setMobile(m_mobile);
    TRVPageUtility::pushViewController(setPassword, this, true);
}

void TRVRegisterSuccessfullyViewController::gotoButtonTouchDown()
{
    // With no application delegate the tab stays as it is, but the page is still dismissed.
    // Selecting the tab first means home is already chosen when the page goes away.
    if (AppDelegate* delegate = AppDelegate::shared())
        delegate->setSelectedTabbar(HomeTabIndex);
    TRVPageUtility::dismissModalViewController(this, true);
}
