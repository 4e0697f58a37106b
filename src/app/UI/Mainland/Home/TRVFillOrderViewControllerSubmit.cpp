// The order form's submission: the order record, the three routes, their
// answers, and the SMS code of a guest's order.
#include "UI/Mainland/Home/TRVFillOrderViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Order/DataModel/UI/TRVOrderItemOutputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/UserInfo/DataModel/UI/TRVRegistInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/AccountForm/TRVAccountFormViews.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Home/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Home/FillOrder/TRVSpiteOrderVerifyViewController.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "overlays/AlertView.h"
#include "text/TextField.h"

#include <QRegularExpression>

using namespace TRVFillOrderRules;

namespace {

const QColor kSubmitRed(235, 29, 33);

QString submitText(const std::optional<QString>& value) { return value.value_or(QString()); }

QString fieldText(TRVFillOrderCell* cell) { return cell && cell->contentTF ? cell->contentTF->text() : QString(); }

bool isMainlandMobile(const QString& mobile)
{
    static const QRegularExpression pattern(QStringLiteral("^1\\d{10}$"));
    return pattern.match(mobile).hasMatch();
}

} // namespace

void TRVFillOrderViewController::buttonAction_Submit()
{
    endEditing();
    orderDataForSubmit();
}

TRVOrderContactInputUIData TRVFillOrderViewController::contactOf(const TRVFillOrderSummaryCell* cell,
                                                                 const TRVAddressBookItemOutputUIData& entry,
                                                                 bool sender) const
{
    const bool mainland = TRVDataControllerManager::getInstance().regionType() == 0;
    TRVOrderContactInputUIData contact;
    contact.setContactName(cell ? cell->nameLbl->text() : submitText(entry.name()));
    contact.setContactTel(cell ? cell->phoneLbl->text()
                               : phoneText(submitText(entry.phoneType()), submitText(entry.areaCode()), submitText(entry.phone()),
                                           submitText(entry.mobile())));
    const QString country = submitText(entry.countryID());
    contact.setCountryCode(country.isEmpty() && mainland ? QStringLiteral("CN") : country);
    const QString countryName = submitText(entry.countryName());
    contact.setCountryName(countryName.isEmpty() && mainland ? TRVLocalizedString("中国") : countryName);
    contact.setProviceCode(entry.provinceID());
    contact.setProviceName(entry.provinceName());
    contact.setCityCode(entry.cityID());
    contact.setCityName(entry.cityName());
    contact.setDistrictCode(entry.countyID());
    contact.setDistrictName(entry.countyName());
    contact.setAddress(cell ? cell->addressLbl->text() : submitText(entry.address()));
    if (sender)
        contact.setIsDefault(entry.isDefault());
    return contact;
}

void TRVFillOrderViewController::orderDataForSubmit()
{
    if (!m_senderAddressBook)
        return;
    const bool loggedIn = TRVDataControllerManager::getInstance().isLogin();
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    const unsigned type = submitType();
    showLoadingView(true);

    TRVOrderItemInputUIData& order = m_orderInputUIData;
    order.setUserMobile(loggedIn ? submitText(store.bindMobile()) : fieldText(m_mobileCell));
    order.setOrderValiCode(loggedIn ? m_spiteVC->code()
                                    : (m_msgCaptchaCell ? m_msgCaptchaCell->contentTF->text() : QString()));
    const TRVOrderContactInputUIData sender = contactOf(m_senderInfoCell, *m_senderAddressBook, true);
    order.setSender(sender);
    const HandOverFields fields = handOverFields(int(type), m_isCanBook, m_bookTime, m_payMethodType,
                                                 fieldText(m_monthlyCardCell), fieldText(m_otherInsuranceCell));
    if (fields.sendsReceiver && m_receiverAddressBook)
        order.setReceiver(contactOf(m_receiverInfoCell, *m_receiverAddressBook, false));
    else
        order.setReceiver(std::nullopt);
    order.setPayMethod(m_payMethodType);
    order.setGoodsWeight(fieldText(m_senderWeightCell));
    order.setMemo(fieldText(m_senderRemarkCell));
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

    switch (submissionRoute(loggedIn, submitText(store.bindMobile()), submitText(sender.contactTel()), int(type),
                            submitText(m_senderAddressBook->phoneType()), submitText(order.orderValiCode()))) {
    case Route::WithoutLogin:
        TRVDataControllerManager::getInstance().submitOrderByCaptchaWithoutLoginWithData(&order);
        break;
    case Route::Plain:
        TRVDataControllerManager::getInstance().submitOrderWithData(&order);
        break;
    case Route::ByCode:
        TRVDataControllerManager::getInstance().submitOrderByCaptchaWithData(&order);
        break;
    }
}

void TRVFillOrderViewController::showMessage(const TRVOutputUIData* data)
{
    auto* alert = new ui::AlertView(QString(), TRVAccountFormViews::messageOf(data), TRVLocalizedString("确定"));
    alert->show();
}

void TRVFillOrderViewController::pushResult(const TRVOrderItemOutputUIData& order, const QString& userID)
{
    const QString orderID = submitText(order.orderID());
    m_successVC->setOrderID(orderID);
    m_successVC->setOrderMsg(submitText(order.orderMessage()));
    m_successVC->setDelegate(this);
    m_successVC->setIsShowAttachmentView(m_numberOfImages == 0 && m_lenghtOfContent == 0);
    m_successVC->setBookTime(m_isCanBook ? m_bookTime : QString());
    TRVPageUtility::pushViewController(m_successVC, this, true);
    // Every order is handed to the editor; one with nothing typed or chosen attaches nothing.
    if (m_goodsVC)
        m_goodsVC->uploadGoodsDetailWithOrderID(orderID, userID);
}

void TRVFillOrderViewController::TRVDataController_SubmitOrderDidFinished(const TRVOutputUIData* data)
{
    showLoadingView(false);
    const auto* order = recordAs<TRVOrderItemOutputUIData>(data);
    if (!order)
        return;
    if (order->status() == QLatin1String("1")) {
        TRVAddressBookItemOutputUIData sender = *m_senderAddressBook;
        sender.setMark(1);
        sender.save();
        pushResult(*order, submitText(TRVPersistentManager::getInstance().m_userID()));
        return;
    }
    if (order->status() == QLatin1String("3")) {
        endEditing();
        m_spiteVC->setMobileStr(submitText(m_senderAddressBook->mobile()));
        presentPopup(m_spiteVC, ui::PopupAnimation::Fade);
        m_spiteVC->captchaTF()->becomeFirstResponder();
        return;
    }
    showMessage(order);
}

void TRVFillOrderViewController::TRVDataController_SubmitOrderByCaptchaDidFinished(const TRVOutputUIData* data)
{
    showLoadingView(false);
    const auto* order = recordAs<TRVOrderItemOutputUIData>(data);
    if (!order)
        return;
    m_spiteVC->enableSubmit();
    if (order->status() != QLatin1String("1")) {
        m_spiteVC->showWrongCode();
        return;
    }
    TRVAddressBookItemOutputUIData sender = *m_senderAddressBook;
    sender.setMark(1);
    sender.save();
    if (m_spiteVC->isViewLoaded() && m_spiteVC->view()->isVisible()) {
        m_spiteVC->captchaTF()->setText(QString());
        dismissPopup(ui::PopupAnimation::SlideFromBottom);
    }
    pushResult(*order, submitText(TRVPersistentManager::getInstance().m_userID()));
}

void TRVFillOrderViewController::TRVDataController_SubmitOrderByCaptchaWithoutLoginDidFinished(
    const TRVOutputUIData* data)
{
    showLoadingView(false);
    const auto* order = recordAs<TRVOrderItemOutputUIData>(data);
    if (!order)
        return;
    if (order->status() != QLatin1String("1")) {
        showMessage(order);
        return;
    }
    pushResult(*order, order->memInfo() ? order->memInfo()->userID() : QString());
}

// --- A guest's SMS code -------------------------------------------------------------------

void TRVFillOrderViewController::buttonAction_CaptchaBtn()
{
    const QString mobile = fieldText(m_mobileCell);
    if (!isMainlandMobile(mobile)) {
        // These two texts stand as they are.
        auto* alert = new ui::AlertView(QStringLiteral("手机号无效"), QStringLiteral("请输入有效的手机号码"),
                                        TRVLocalizedString("确定"));
        alert->show();
        return;
    }
    if (m_msgCaptchaCell)
        TRVAccountFormViews::paint(m_msgCaptchaCell->captchaBtn, false, kSubmitRed);
    m_countDownTimer.start(1000, [this] { timeFireMethod(); }, true);
    TRVGetCaptchaWithoutPwdInputUIData request;
    request.setUserphone(mobile);
    TRVDataControllerManager::getInstance().getCaptchaForOrderWithoutLoginWithData(&request);
}

void TRVFillOrderViewController::timeFireMethod()
{
    ui::Button* button = m_msgCaptchaCell ? m_msgCaptchaCell->captchaBtn : nullptr;
    if (button)
        button->setTitle(TRVLocalizedString("%d秒后重发").replace(QStringLiteral("%d"),
                                                                QString::number(m_secondsCountDown)),
                         ui::Button::State::Disabled);
    const int before = m_secondsCountDown--;
    if (before >= 1)
        return;
    m_countDownTimer.stop();
    m_secondsCountDown = kCountdownSeconds;
    if (button) {
        button->setTitle(TRVLocalizedString("发送验证码"));
        button->setTitle(TRVLocalizedString("发送验证码"), ui::Button::State::Disabled);
    }
    paintCaptchaButton();
}

void TRVFillOrderViewController::TRVDataController_GetOrderCaptchaWithoutLoginDidFinished(const TRVOutputUIData* data)
{
    if (!data)
        return;
    TRVAccountFormViews::showAnswer(TRVAccountFormViews::succeeded(data) ? TRVLocalizedString("验证码获取成功")
                                                                         : TRVLocalizedString("验证码获取失败"),
                                    data);
}
