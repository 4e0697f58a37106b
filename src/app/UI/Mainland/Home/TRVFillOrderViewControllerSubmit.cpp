// The order form's submission: the order record, the three routes, their
// answers, and the SMS code of a guest's order.
#include "UI/Mainland/Home/TRVFillOrderViewController.h"

#include "Common/TRVLocalizedString.h"
#include "Common/TRVStringUtils.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderFormSupport.h"
#include "UI/Mainland/Home/FillOrder/TRVSpiteOrderVerifyViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "overlays/AlertView.h"
#include "text/TextField.h"

using namespace TRVFillOrderRules;
using TRVFillOrderForm::fieldText;
using TRVFillOrderForm::textOf;

// Editing ends first, so the keyboard is on its way out before the fields are read and the loading
// view covers the form.
void TRVFillOrderViewController::buttonAction_Submit()
{
    endEditing();
    orderDataForSubmit();
}

// Name, phone and address are taken from the row's labels, so the order carries what the user
// sees. Region codes and names come from the entry, since the row is not read for them. If the row
// has been destroyed, the entry supplies everything, with the phone put together by phoneText.
TRVOrderContactInputUIData TRVFillOrderViewController::contactOf(const TRVFillOrderSummaryCell* cell,
                                                                 const TRVAddressBookItemOutputUIData& entry,
                                                                 bool sender) const
{
    const bool mainland = TRVDataControllerManager::getInstance().regionType() == 0;
    TRVOrderContactInputUIData contact;
    contact.setContactName(cell ? cell->nameLbl->text() : textOf(entry.name()));
    contact.setContactTel(cell ? cell->phoneLbl->text()
                               : phoneText(textOf(entry.phoneType()), textOf(entry.areaCode()), textOf(entry.phone()),
                                           textOf(entry.mobile())));
    const QString country = textOf(entry.countryID());
    // Region type 0 fills in a missing country, other regions send it as it is. An entry with an
    // empty country ID becomes "CN" in region 0 and stays empty in region 1; a filled ID is kept
    // in both. The country name below follows the same rule separately.
    contact.setCountryCode(country.isEmpty() && mainland ? QStringLiteral("CN") : country);
    const QString countryName = textOf(entry.countryName());
    contact.setCountryName(countryName.isEmpty() && mainland ? TRVLocalizedString("中国") : countryName);
    contact.setProviceCode(entry.provinceID());
    contact.setProviceName(entry.provinceName());
    contact.setCityCode(entry.cityID());
    contact.setCityName(entry.cityName());
    contact.setDistrictCode(entry.countyID());
    contact.setDistrictName(entry.countyName());
    contact.setAddress(cell ? cell->addressLbl->text() : textOf(entry.address()));
    // Only the sender carries the default mark; a receiver's contact keeps whatever the new record
    // starts with.
    if (sender)
        contact.setIsDefault(entry.isDefault());
    return contact;
}

// Fills the shared order record from the cells and entries, picks the route and keeps the ticket
// of the request. The loading view goes up here and comes down in the handler that takes that
// ticket.
void TRVFillOrderViewController::orderDataForSubmit()
{
    // Leaves before the loading view is shown, because no request follows and no answer would ever
    // take it down.
    if (!m_senderAddressBook)
        return;
    // Read once, so that the mobile, the code and the route all follow the same login state.
    const bool loggedIn = TRVDataControllerManager::getInstance().isLogin();
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    const unsigned type = submitType();
    showLoadingView(true);

    TRVOrderItemInputUIData& order = m_orderInputUIData;
    order.setUserMobile(loggedIn ? textOf(store.bindMobile()) : fieldText(m_mobileCell));
    // A member's code comes from the popup, a guest's from the SMS row. It also feeds the choice
    // of route below, so it must be set before the switch.
    order.setOrderValiCode(loggedIn ? m_spiteVC->code()
                                    : (m_msgCaptchaCell ? m_msgCaptchaCell->contentTF->text() : QString()));
    const TRVOrderContactInputUIData sender = contactOf(m_senderInfoCell, *m_senderAddressBook, true);
    order.setSender(sender);
    // The booking, monthly account and insurance values are decided in one place from type,
    // payment and typed text. Take them from this result rather than from the cells, so that they
    // stay consistent with each other.
    const HandOverFields fields = handOverFields(int(type), m_isCanBook, m_bookTime, m_payMethodType,
                                                 fieldText(m_monthlyCardCell), fieldText(m_otherInsuranceCell));
    // Both conditions are needed. Otherwise the receiver is explicitly emptied, because the record
    // is reused: after an order with a receiver, a second one of a type without it would still
    // carry the first one's contact.
    if (fields.sendsReceiver && m_receiverAddressBook)
        order.setReceiver(contactOf(m_receiverInfoCell, *m_receiverAddressBook, false));
    else
        order.setReceiver(std::nullopt);
    order.setPayMethod(m_payMethodType);
    order.setGoodsWeight(fieldText(m_senderWeightCell));
    order.setMemo(fieldText(m_senderRemarkCell));
    // These three values are fixed for this form; nothing the user chooses changes them.
    order.setConSign(QStringLiteral("0"));
    order.setProductType(QStringLiteral("T4"));
    order.setOrderPlatform(QStringLiteral("14"));
    order.setOrderType(qint32(type));
    order.setBookTag(fields.bookTag);
    order.setBookDate(fields.bookDate);
    order.setMonthAccount(fields.monthAccount);
    order.setEnableSecure(fields.enableSecure);
    order.setSecurePrice(fields.securePrice);
    order.setGoodsName(m_otherGoodsCell ? m_otherGoodsCell->contentTF->text() : QString());
    order.setGoodsNum(QString());

    TRVDataControllerManager& facade = TRVDataControllerManager::getInstance();
    // A new submission replaces any still unanswered: only its answer counts.
    m_submissionTickets.clear();
    // Must be reset along with the tickets. If a guest logs in and submits again, a leftover guest
    // ticket would let the expired-login handler treat the member's order as a guest's.
    m_guestOrder = {};
    // The phone compared here is the one just put into the sender contact, so the route is chosen
    // from what is really sent. Each route keeps its ticket, without which the answer would be
    // ignored and the loading view would stay.
    switch (submissionRoute(loggedIn, textOf(store.bindMobile()), textOf(sender.contactTel()), int(type),
                            textOf(m_senderAddressBook->phoneType()), textOf(order.orderValiCode()))) {
    case Route::WithoutLogin:
        m_guestOrder = m_submissionTickets.hold(facade.submitOrderByCaptchaWithoutLoginWithData(&order));
        break;
    case Route::Plain:
        m_submissionTickets.hold(facade.submitOrderWithData(&order));
        break;
    case Route::ByCode:
        m_submissionTickets.hold(facade.submitOrderByCaptchaWithData(&order));
        break;
    }
}

// The sender of the order just placed presets the next order.
void TRVFillOrderViewController::markSenderLastUsed()
{
    // The sender may have gone since the order was sent, for example through a change of member;
    // then there is nothing to mark.
    if (!m_senderAddressBook)
        return;
    // The mark is set and saved on a local copy; the form's own entry is not reassigned.
    TRVAddressBookItemOutputUIData sender = *m_senderAddressBook;
    sender.setMark(1);
    sender.save();
}

// A refused order says why: the server's message, or "网络异常" without one.
void TRVFillOrderViewController::showMessage(const TRVOutputUIData* data)
{
    TRVMessageAlert::showFailureOf(this, data);
}

// Everything is set on the result screen before it is pushed, so it appears with this order's data
// and not with that of an earlier one.
void TRVFillOrderViewController::pushResult(const TRVOrderItemOutputUIData& order, const QString& userID)
{
    const QString orderID = textOf(order.orderID());
    m_successVC->setOrderID(orderID);
    m_successVC->setOrderMsg(textOf(order.orderMessage()));
    m_successVC->setDelegate(this);
    // With no images and 12 typed characters this is false, because details already exist; only 0
    // and 0 gives true.
    m_successVC->setIsShowAttachmentView(m_numberOfImages == 0 && m_lenghtOfContent == 0);
    m_successVC->setBookTime(m_isCanBook ? m_bookTime : QString());
    TRVPageUtility::pushViewController(m_successVC, this, true);
    // Every order is handed to the editor; one with nothing typed or chosen attaches nothing.
    if (m_goodsVC)
        m_goodsVC->uploadGoodsDetailWithOrderID(orderID, userID);
}

void TRVFillOrderViewController::TRVDataController_SubmitOrderDidFinished(const TRVOutputUIData* data)
{
    // Taking the ticket comes before all else. Without it, another form's answer would remove this
    // form's loading view.
    if (!m_submissionTickets.take(data))
        return; // another form's order
    // The wait is over whatever the answer holds, so the loading view goes before the record's
    // type is checked.
    showLoadingView(false);
    const auto* order = recordAs<TRVOrderItemOutputUIData>(data);
    if (!order)
        return;
    if (order->isSuccess()) {
        markSenderLastUsed();
        pushResult(*order, textOf(TRVPersistentManager::getInstance().m_userID()));
        return;
    }
    // This status asks for a code instead of ending the attempt. The popup gets the sender's
    // mobile before it is shown, and the code field takes the focus only once the popup is up.
    if (order->status() == QLatin1String("3")) {
        endEditing();
        m_spiteVC->setMobileStr(m_senderAddressBook ? textOf(m_senderAddressBook->mobile()) : QString());
        presentPopup(m_spiteVC, ui::PopupAnimation::Fade);
        m_spiteVC->captchaTF()->becomeFirstResponder();
        return;
    }
    showMessage(order);
}

void TRVFillOrderViewController::TRVDataController_SubmitOrderByCaptchaDidFinished(const TRVOutputUIData* data)
{
    if (!m_submissionTickets.take(data))
        return; // another form's order
    showLoadingView(false);
    const auto* order = recordAs<TRVOrderItemOutputUIData>(data);
    if (!order)
        return;
    // Comes before the success test, so that after a wrong code the popup's button works again for
    // the next try.
    m_spiteVC->enableSubmit();
    if (!order->isSuccess()) {
        m_spiteVC->showWrongCode();
        return;
    }
    markSenderLastUsed();
    // The popup need not be open when this answer comes, so it is dismissed only if visible.
    // Testing isViewLoaded first keeps view() from being called on a popup that was never shown.
    if (m_spiteVC->isViewLoaded() && m_spiteVC->view()->isVisible()) {
        // The used code is wiped before closing, so the field is empty when the popup is next
        // opened.
        m_spiteVC->captchaTF()->setText(QString());
        dismissPopup(ui::PopupAnimation::SlideFromBottom);
    }
    pushResult(*order, textOf(TRVPersistentManager::getInstance().m_userID()));
}

void TRVFillOrderViewController::TRVDataController_SubmitOrderByCaptchaWithoutLoginDidFinished(
    const TRVOutputUIData* data)
{
    if (!m_submissionTickets.take(data))
        return; // another form's order
    showLoadingView(false);
    const auto* order = recordAs<TRVOrderItemOutputUIData>(data);
    if (!order)
        return;
    // A guest has no code popup to return to, so every refusal is shown as a message on the form.
    if (!order->isSuccess()) {
        showMessage(order);
        return;
    }
    // The local store is not asked for a guest's ID. The answer may come without member data, and
    // then the ID is empty.
    pushResult(*order, order->memInfo() ? order->memInfo()->userID() : QString());
}

// The facade tells a guest's order that met an expired login only as the
// expired login: that is the order's answer, which ends the form's wait.
void TRVFillOrderViewController::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data)
{
    // Both tests matter: the first limits this to guest orders, the second to this form's own
    // request. holds only looks, leaving the ticket for the called handler to take; taking it here
    // would make that handler return at once.
    if (m_guestOrder && m_submissionTickets.holds(data))
        TRVDataController_SubmitOrderByCaptchaWithoutLoginDidFinished(data);
}

// --- A guest's SMS code -------------------------------------------------------------------

void TRVFillOrderViewController::buttonAction_CaptchaBtn()
{
    const QString mobile = fieldText(m_mobileCell);
    if (!TRVStringUtils::checkPhoneNumInput(mobile)) {
        auto* alert =
            new ui::AlertView(TRVLocalizedString("手机号无效"), TRVLocalizedString("请输入有效的手机号码"),
                              TRVLocalizedString("确定"));
        alert->show(this);
        return;
    }
    // The button goes off before the request is made, so a second tap cannot ask for another code
    // during the countdown.
    if (m_msgCaptchaCell)
        TRVAccountFormViews::paint(m_msgCaptchaCell->captchaBtn, false, TRVFillOrderCell::red());
    // Started before the request, so that a failing answer, however early, finds a running timer
    // to stop.
    m_countDownTimer.start(1000, [this] { timeFireMethod(); }, true);
    TRVGetCaptchaWithoutPwdInputUIData request;
    request.setUserphone(mobile);
    m_smsCodeTickets.hold(TRVDataControllerManager::getInstance().getCaptchaForOrderWithoutLoginWithData(&request));
}

void TRVFillOrderViewController::timeFireMethod()
{
    // Looked up anew on each tick because the code row may be rebuilt or gone. The count goes on
    // without a button, and a new row picks up the current number at the next tick.
    ui::Button* button = m_msgCaptchaCell ? m_msgCaptchaCell->captchaBtn : nullptr;
    if (button)
        button->setTitle(TRVLocalizedString("%d秒后重发").replace(QStringLiteral("%d"),
                                                                QString::number(m_secondsCountDown)),
                         ui::Button::State::Disabled);
    // The old value decides. Starting from 2, the ticks show 2, 1 and 0, and the third one ends
    // the countdown, so a count of n takes n + 1 ticks.
    const int before = m_secondsCountDown--;
    if (before >= 1)
        return;
    endCaptchaCountdown();
}

// The button serves again while a mobile is typed.
void TRVFillOrderViewController::endCaptchaCountdown()
{
    m_countDownTimer.stop();
    // Refilled here so that the next request starts from the full count, even if this countdown
    // was cut short.
    m_secondsCountDown = kCountdownSeconds;
    if (ui::Button* button = m_msgCaptchaCell ? m_msgCaptchaCell->captchaBtn : nullptr) {
        // Both titles are reset because the countdown wrote into the disabled one. With no mobile
        // typed the button stays disabled and would otherwise still show the last number.
        button->setTitle(TRVLocalizedString("发送验证码"));
        button->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Disabled);
    }
    paintCaptchaButton();
}

// A refused or failed request sent no code: the countdown ends at once, as on
// every form with a code button.
void TRVFillOrderViewController::TRVDataController_GetOrderCaptchaWithoutLoginDidFinished(const TRVOutputUIData* data)
{
    // Null is ruled out first, since without a record there is no ticket to match and nothing to
    // show.
    if (!data || !m_smsCodeTickets.take(data))
        return;
    // On success the countdown keeps running, which holds back another request until it ends.
    const bool sent = TRVAccountFormViews::succeeded(data);
    if (!sent)
        endCaptchaCountdown();
    TRVAccountFormViews::showAnswer(this, sent ? TRVLocalizedString("验证码获取成功") : TRVLocalizedString("验证码获取失败"),
                                    data);
}
