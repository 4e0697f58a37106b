#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QPointer>
#include <QString>
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"


// After a registration: set a password now with the registration's SMS code,
// or start using the application.
class TRVRegisterSuccessfullyViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // The tab the member lands on after "立即体验".
    static constexpr int HomeTabIndex = 0;

    using TRVBaseViewController::TRVBaseViewController;

    QString mobile() const { return m_mobile; }
    void setMobile(const QString& mobile) { m_mobile = mobile; }
    QString captcha() const { return m_captcha; }
    void setCaptcha(const QString& captcha) { m_captcha = captcha; }

    ui::Label* contentLabel() const { return m_contentLabel; }
    ui::Button* passwordButton() const { return m_passwordButton; }
    ui::Button* gotoButton() const { return m_gotoButton; }

    void passwordButtonTouchDown();
    void gotoButtonTouchDown();

protected:
    void viewDidLoad() override;

private:
    QString m_mobile;
    QString m_captcha;
    QPointer<ui::ImageView> m_imageView;
    QPointer<ui::Label> m_contentLabel;
    QPointer<ui::Label> m_titleLabel;
    QPointer<ui::Button> m_passwordButton;
    QPointer<ui::Button> m_gotoButton;
};
