/*
 * Carries an order's details as optional texts together with two optional contacts, and offers one
 * check over them. A form fills the record through the setters in whatever order it likes, then
 * isValid() looks at the sender and the device's country; the remaining fields are stored without
 * being judged. Because the check reads the country anew at each call, its answer belongs to that
 * moment and is not kept in the record. Ask again after changing the sender.
 */
#pragma once

#include "Service/TRVOrderContact.h"

#include <QString>

#include <optional>

// One order as the order forms fill it, with its sender and receiver. A copy
// holds copies of both contacts, so a request's copy never shares them with
// the caller's record. None stands for a field never filled (some get a
// default in the request body; see TRVOrderBody).
class TRVOrderItem
{
public:
    // The sender can be reached (a telephone number), and where the device's
    // country needs one to route the pick-up (CN, HK, TW), the sender's district is known.
    bool isValid() const;

    // Like the getters below, this returns a reference to the stored field, not a copy. It follows
    // later changes to the field and must not outlive the record.
    const std::optional<QString>& userMobile() const { return m_userMobile; }
    // The value is moved into the record, so a caller that passes a named variable keeps its own
    // text, and one that passes a temporary pays for no copy. std::nullopt puts the field back to
    // never filled.
    void setUserMobile(std::optional<QString> userMobile) { m_userMobile = std::move(userMobile); }
    const std::optional<QString>& orderValiCode() const { return m_orderValiCode; }
    void setOrderValiCode(std::optional<QString> orderValiCode)
    {
        m_orderValiCode = std::move(orderValiCode);
    }
    const std::optional<QString>& bookTag() const { return m_bookTag; }
    void setBookTag(std::optional<QString> bookTag) { m_bookTag = std::move(bookTag); }
    const std::optional<QString>& bookDate() const { return m_bookDate; }
    void setBookDate(std::optional<QString> bookDate) { m_bookDate = std::move(bookDate); }
    const std::optional<QString>& conSign() const { return m_conSign; }
    void setConSign(std::optional<QString> conSign) { m_conSign = std::move(conSign); }
    // Amounts and measures are kept as typed texts, with no parsing or rounding. "1.50" and "1.5"
    // are therefore different values to operator==, and a caller that needs a number must convert
    // it and deal with text that is none.
    const std::optional<QString>& goodsPrice() const { return m_goodsPrice; }
    void setGoodsPrice(std::optional<QString> goodsPrice) { m_goodsPrice = std::move(goodsPrice); }
    const std::optional<QString>& goodsName() const { return m_goodsName; }
    void setGoodsName(std::optional<QString> goodsName) { m_goodsName = std::move(goodsName); }
    const std::optional<QString>& goodsNum() const { return m_goodsNum; }
    void setGoodsNum(std::optional<QString> goodsNum) { m_goodsNum = std::move(goodsNum); }
    const std::optional<QString>& goodsWidth() const { return m_goodsWidth; }
    void setGoodsWidth(std::optional<QString> goodsWidth) { m_goodsWidth = std::move(goodsWidth); }
    const std::optional<QString>& goodsWeight() const { return m_goodsWeight; }
    void setGoodsWeight(std::optional<QString> goodsWeight) { m_goodsWeight = std::move(goodsWeight); }
    const std::optional<QString>& enableMsg() const { return m_enableMsg; }
    void setEnableMsg(std::optional<QString> enableMsg) { m_enableMsg = std::move(enableMsg); }
    const std::optional<QString>& comments() const { return m_comments; }
    void setComments(std::optional<QString> comments) { m_comments = std::move(comments); }
    const std::optional<QString>& orderPlatform() const { return m_orderPlatform; }
    void setOrderPlatform(std::optional<QString> orderPlatform)
    {
        m_orderPlatform = std::move(orderPlatform);
    }
    const std::optional<QString>& orderType() const { return m_orderType; }
    void setOrderType(std::optional<QString> orderType) { m_orderType = std::move(orderType); }
    const std::optional<QString>& payMethod() const { return m_payMethod; }
    void setPayMethod(std::optional<QString> payMethod) { m_payMethod = std::move(payMethod); }
    const std::optional<QString>& productType() const { return m_productType; }
    void setProductType(std::optional<QString> productType) { m_productType = std::move(productType); }
    // Not tied to securePrice: setting either one leaves the other alone, so a form that switches
    // this off must clear the price itself if it should go.
    const std::optional<QString>& enableSecure() const { return m_enableSecure; }
    void setEnableSecure(std::optional<QString> enableSecure) { m_enableSecure = std::move(enableSecure); }
    const std::optional<QString>& securePrice() const { return m_securePrice; }
    void setSecurePrice(std::optional<QString> securePrice) { m_securePrice = std::move(securePrice); }
    const std::optional<QString>& memberNo() const { return m_memberNo; }
    void setMemberNo(std::optional<QString> memberNo) { m_memberNo = std::move(memberNo); }
    const std::optional<QString>& userType() const { return m_userType; }
    void setUserType(std::optional<QString> userType) { m_userType = std::move(userType); }
    // Stored separately from currencyCode, and neither setter checks that the other was given.
    const std::optional<QString>& currencyValue() const { return m_currencyValue; }
    void setCurrencyValue(std::optional<QString> currencyValue)
    {
        m_currencyValue = std::move(currencyValue);
    }
    const std::optional<QString>& currencyCode() const { return m_currencyCode; }
    void setCurrencyCode(std::optional<QString> currencyCode) { m_currencyCode = std::move(currencyCode); }
    const std::optional<QString>& monthAccount() const { return m_monthAccount; }
    void setMonthAccount(std::optional<QString> monthAccount) { m_monthAccount = std::move(monthAccount); }
    // None until a sender is set, so test it before reading through it, as isValid() does before
    // it asks for the telephone number.
    const std::optional<TRVOrderContact>& sender() const { return m_sender; }
    // Replaces the whole contact. The getter gives only const access, so to change one field, copy
    // the sender, change the copy and set it back; a new contact holding just a district would
    // lose the telephone number and make the order invalid.
    void setSender(std::optional<TRVOrderContact> sender) { m_sender = std::move(sender); }
    // isValid() does not look at this end, so a valid order may still have none here.
    const std::optional<TRVOrderContact>& receiver() const { return m_receiver; }
    void setReceiver(std::optional<TRVOrderContact> receiver) { m_receiver = std::move(receiver); }

    // Goes into both contacts through their own operator==, so a difference in one field of the
    // sender makes two orders unequal. A missing receiver and a present one with no field filled
    // are unequal as well.
    friend bool operator==(const TRVOrderItem&, const TRVOrderItem&) = default;

private:
    // The fields start as none, so a default-made order has no sender and is not valid.
    std::optional<QString> m_userMobile;
    std::optional<QString> m_orderValiCode;
    std::optional<QString> m_bookTag;
    std::optional<QString> m_bookDate;
    std::optional<QString> m_conSign;
    std::optional<QString> m_goodsPrice;
    std::optional<QString> m_goodsName;
    std::optional<QString> m_goodsNum;
    std::optional<QString> m_goodsWidth;
    std::optional<QString> m_goodsWeight;
    std::optional<QString> m_enableMsg;
    std::optional<QString> m_comments;
    std::optional<QString> m_orderPlatform;
    std::optional<QString> m_orderType;
    std::optional<QString> m_payMethod;
    std::optional<QString> m_productType;
    std::optional<QString> m_enableSecure;
    std::optional<QString> m_securePrice;
    std::optional<QString> m_memberNo;
    std::optional<QString> m_userType;
    std::optional<QString> m_currencyValue;
    std::optional<QString> m_currencyCode;
    std::optional<QString> m_monthAccount;
    std::optional<TRVOrderContact> m_sender;
    std::optional<TRVOrderContact> m_receiver;
};
