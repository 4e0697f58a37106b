/*
 * Builds the guest's message tab once, when its view loads: a dark band with a picture, one line
 * of text and a login button laid out from the root view's width. The button's click goes to
 * buttonTouchDown, which only posts a notification. This class neither opens the login screen
 * itself nor hears how the login ended.
 */
#include "UI/Mainland/Notification/TRVNotifyLoginViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVNotificationNames.h"

#include "NotificationCenter.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"
#include "core/View.h"

void TRVNotifyLoginViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("消息通知"));
    QWidget* root = view();
    const int width = root->width();
    // A dark band behind the white note, so that the pale button stands out.
    auto* band = new ui::View(root);
    band->setBackgroundColor(QColor(41, 47, 60));
    band->setGeometry(0, 0, width, 190);
    // Picture and button are centred by taking half their own width from the middle: on a page 320
    // wide the 60-wide picture starts at 160 - 30 = 130 and the 120-wide button at 160 - 60 = 100.
    auto* picture = new ui::ImageView(ui::Image::named(QStringLiteral("notify_login")), band);
    picture->setGeometry(width / 2 - 30, 28, 60, 60);
    m_noteLabel = new ui::Label(band);
    m_noteLabel->setObjectName(QStringLiteral("noteLabel"));
    m_noteLabel->setTextAlignment(Qt::AlignCenter);
    m_noteLabel->setGeometry(0, 98, width, 24);
    m_loginButton = new ui::Button(ui::Button::Type::Custom, band);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_loginButton->setGeometry(width / 2 - 60, 134, 120, 34);

    m_loginButton->setCornerRadius(3);
    m_noteLabel->setTextColor(Qt::white);
    m_noteLabel->setFont(ui::Font::system(15));
    m_noteLabel->setText(TRVLocalizedString("您还未登录，赶紧登录吧！"));
    ui::setAlpha(m_loginButton, 0.55);
    m_loginButton->setBackgroundColor(QColor(202, 252, 211));
    m_loginButton->setFont(ui::Font::system(14));
    m_loginButton->setTitleColor(QColor(3, 28, 6));
    m_loginButton->setTitle(TRVLocalizedString("立即登录"));
    connect(m_loginButton, &ui::Button::clicked, this, &TRVNotifyLoginViewController::buttonTouchDown);
}

void TRVNotifyLoginViewController::buttonTouchDown()
{
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
}
