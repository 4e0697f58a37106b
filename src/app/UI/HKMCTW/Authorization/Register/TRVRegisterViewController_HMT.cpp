/*
 * Registers a member by mobile number, SMS code and password on top of a shared form, to which it
 * supplies the account row's texts and the login screen. The code request and the registration
 * each pass their checks first, then bring up the loading view and store a ticket in a set of
 * their own. The code's reply also goes to the countdown that was started by the press; the
 * registration's reply either closes the screen or shows the server's message.
 */
#include "UI/HKMCTW/Authorization/Register/TRVRegisterViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/HKMCTW/Authorization/Login/TRVLoginViewController_HMT.h"

#include "controls/Button.h"
#include "text/Keyboard.h"

using namespace TRVAccountFormViews;

TRVRegisterViewController_HMT::~TRVRegisterViewController_HMT()
{
    // The reply handlers use m_countdown and m_codeTickets, which are destroyed right after this
    // body, so listening has to end here.
    resignDataControllerListener();
}

QString TRVRegisterViewController_HMT::accountLabel() const
{
    return TRVLocalizedString("手机号");
}
QString TRVRegisterViewController_HMT::accountPlaceholder() const
{
    return TRVLocalizedString("请输入已绑定的手机号码");
}
TRVBaseViewController* TRVRegisterViewController_HMT::newLogin() const
{
    return new TRVLoginViewController_HMT;
}

void TRVRegisterViewController_HMT::viewDidLoad()
{
    TRVRegisterFormViewController::viewDidLoad();
    // The code button belongs to the shared form, so the base's viewDidLoad runs before the
    // countdown and the click are attached to it.
    m_countdown.setViews(m_btnCaptcha(), nullptr);
    connect(m_btnCaptcha(), &ui::Button::clicked, this, &TRVRegisterViewController_HMT::pressGetCaptcha);
}

void TRVRegisterViewController_HMT::pressGetCaptcha()
{
    if (m_txfUserPhone()->text().isEmpty()) {
        showNotice(this, TRVLocalizedString("手机号必填"));
        return;
    }
    // The region comes first: a country without one leaves the button usable and nothing up.
    const auto region = mobileRegionOrSay();
    if (!region)
        return;
    // Counting starts with the press, not with the reply; codeAnswered is given the reply later
    // and tells whether a code was sent.
    m_countdown.start();
    showLoadingView(true);
    TRVRegistCaptchaInputUIData data;
    data.setMobileRegion(*region);
    data.setUserphone(m_txfUserPhone()->text());
    // Kept apart from answerTickets(), which holds the registration, so that a late code reply
    // cannot pass for the registration's.
    m_codeTickets.hold(DCManager().getRegistCaptchaWithData(&data));
}

void TRVRegisterViewController_HMT::TRVDataController_GetRegistCaptchaDidFinished(const TRVOutputUIData* data)
{
    // Must come before codeAnswered: a reply to some other request may not touch this form's
    // countdown.
    if (!takeAnswer(data, m_codeTickets))
        return;
    const bool sent = m_countdown.codeAnswered(data);
    showAnswer(this, sent ? TRVLocalizedString("验证码获取成功") : TRVLocalizedString("验证码获取失败"), data);
}

void TRVRegisterViewController_HMT::pressRegisterNow()
{
    // Filled fields are checked first, then the region; either refusal returns before the loading
    // view comes up and before the keyboard goes.
    if (!checkFilled({{TRVLocalizedString("手机号"), m_txfUserPhone()->text()},
                      {TRVLocalizedString("验证码"), m_txfCaptcha()->text()},
                      {TRVLocalizedString("密码"), m_txfUserPW()->text()}}))
        return;
    const auto region = mobileRegionOrSay();
    if (!region)
        return;
    showLoadingView(true);
    ui::Keyboard::shared().resignWithin(view());
    TRVRegistInputUIData_HMT data;
    data.setUserphone(m_txfUserPhone()->text());
    data.setCaptcha(m_txfCaptcha()->text());
    data.setPassword(m_txfUserPW()->text());
    data.setMobileRegion(*region);
    answerTickets().hold(DCManager().HMT_registWithData(&data));
}

void TRVRegisterViewController_HMT::TRVDataController_RegistDidFinished(const TRVOutputUIData* data)
{
    if (!takeAnswer(data))
        return;
    if (succeeded(data)) {
        // A success closes the screen without an alert. A failure falls through to the message and
        // leaves the form open.
        TRVPageUtility::popViewController(navigationController(), true);
        return;
    }
    showAnswer(this, QString(), data);
}
