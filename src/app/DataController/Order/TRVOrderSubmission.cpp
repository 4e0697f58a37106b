/*
 * Builds the order that is sent to the server from the record the order form filled in.
 * orderItemFromInput checks the two numeric choices first, then copies the texts, translates the
 * payment choice, adds the stored user's number and attaches both contacts. The kind of submission
 * affects only the sender's default-address mark.
 */
#include "DataController/Order/TRVOrderSubmission.h"

#include "DataController/Order/DataModel/UI/TRVOrderItemInputUIData.h"
#include "Persistence/TRVPersistentManager.h"

namespace TRVOrderSubmission {

namespace {

// An absent form contact still gives a contact record, every field none.
TRVOrderContact submittedContactFrom(const std::optional<TRVOrderContactInputUIData>& input)
{
    // isDefault is not copied here, as the receiver never carries it and the sender only in an
    // order without login.
    TRVOrderContact contact;
    if (!input)
        return contact;
    contact.setCountryName(input->countryName());
    contact.setCountryCode(input->countryCode());
    contact.setProviceName(input->proviceName());
    contact.setProviceCode(input->proviceCode());
    contact.setCityName(input->cityName());
    contact.setCityCode(input->cityCode());
    contact.setDistrictName(input->districtName());
    contact.setDistrictCode(input->districtCode());
    contact.setAddress(input->address());
    contact.setCompanyName(input->companyName());
    contact.setContactName(input->contactName());
    contact.setContactTel(input->contactTel());
    contact.setPostalCode(input->postalCode());
    return contact;
}

// The server's code of the monthly-settlement payment is "4"; "3" is not used.
QString payMethodCode(int payMethod)
{
    // The caller has limited the value to 1 to 3, so the results are "1", "2" and "4".
    return payMethod == 3 ? QStringLiteral("4") : QString::number(payMethod);
}

} // namespace

std::optional<TRVOrderItem> orderItemFromInput(const TRVOrderItemInputUIData& input, Kind kind)
{
    // Checked before anything is built, so a bad choice gives no partial order. In a record the
    // form never touched both numbers are 0: that passes as an orderType but is refused as a
    // payMethod.
    if (input.orderType() < 0 || input.orderType() > 3 || input.payMethod() < 1 || input.payMethod() > 3)
        return std::nullopt;

    TRVOrderItem order;
    order.setUserMobile(input.userMobile());
    order.setOrderValiCode(input.orderValiCode());
    order.setBookTag(input.bookTag());
    order.setBookDate(input.bookDate());
    order.setConSign(input.conSign());
    order.setGoodsPrice(input.goodsPrice());
    order.setGoodsName(input.goodsName());
    order.setGoodsNum(input.goodsNum());
    order.setGoodsWidth(input.goodsWidth());
    order.setGoodsWeight(input.goodsWeight());
    order.setEnableMsg(input.enableMsg());
    order.setComments(input.memo());
    order.setOrderPlatform(input.orderPlatform());
    order.setOrderType(QString::number(input.orderType()));
    order.setPayMethod(payMethodCode(input.payMethod()));
    order.setProductType(input.productType());
    order.setEnableSecure(input.enableSecure());
    order.setSecurePrice(input.securePrice());
    // The member number comes from the stored user and not from the form, whichever kind of order
    // is sent.
    order.setMemberNo(TRVPersistentManager::getInstance().m_userID());
    order.setCurrencyValue(input.currencyValue());
    order.setCurrencyCode(input.currencyCode());
    order.setMonthAccount(input.monthAccount());

    TRVOrderContact sender = submittedContactFrom(input.sender());
    if (kind == Kind::WithoutLogin) {
        // An absent sender counts as not default, so an order without login sends "0" then. For
        // other kinds the mark stays unset.
        const bool isDefault = input.sender() && input.sender()->isDefault();
        sender.setIsDefault(isDefault ? QStringLiteral("1") : QStringLiteral("0"));
    }
    order.setSender(sender);
    order.setReceiver(submittedContactFrom(input.receiver()));
    return order;
}

} // namespace TRVOrderSubmission
