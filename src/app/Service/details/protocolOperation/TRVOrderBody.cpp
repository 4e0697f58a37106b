/*
 * Turns an order and its contacts into the nested map that a submission sends. Two tables pair
 * each body key with a getter, a setter and a default, and completeAndCollect walks them, filling
 * null properties in the record before copying them out. createOrderItemJson handles the order's
 * own fields, then passes sender and receiver through createOrderContactJson. The order passed in
 * is modified along the way, so it must be a copy the caller can spare.
 */
#include "Service/details/protocolOperation/TRVOrderBody.h"

#include "Service/TRVOrderItem.h"
#include "Service/details/protocolOperation/TRVRecordFields.h"

namespace TRVOrderBody {

namespace {

using OrderField = TRVRecordField<TRVOrderItem>;
using ContactField = TRVRecordField<TRVOrderContact>;

// Must stay equal to the key in kOrderFields, because createOrderItemJson removes the entry by
// this name.
const QString kValiCode = QStringLiteral("orderValiCode");
const QString kIsDefault = QStringLiteral("isDefault");

// In declared order. The goods price is completed like the rest but has no field.
const OrderField kOrderFields[] = {
    {"userMobile", &TRVOrderItem::userMobile, &TRVOrderItem::setUserMobile},
    {"orderValiCode", &TRVOrderItem::orderValiCode, &TRVOrderItem::setOrderValiCode},
    {"bookTag", &TRVOrderItem::bookTag, &TRVOrderItem::setBookTag, "1"}, // no booked pick-up time
    {"bookDate", &TRVOrderItem::bookDate, &TRVOrderItem::setBookDate},
    {"conSign", &TRVOrderItem::conSign, &TRVOrderItem::setConSign, "0"},
    {nullptr, &TRVOrderItem::goodsPrice, &TRVOrderItem::setGoodsPrice},
    {"goodsName", &TRVOrderItem::goodsName, &TRVOrderItem::setGoodsName},
    {"goodsNum", &TRVOrderItem::goodsNum, &TRVOrderItem::setGoodsNum},
    {"length", &TRVOrderItem::goodsWidth, &TRVOrderItem::setGoodsWidth},
    {"weight", &TRVOrderItem::goodsWeight, &TRVOrderItem::setGoodsWeight},
    {"msg", &TRVOrderItem::enableMsg, &TRVOrderItem::setEnableMsg},
    {"orderMemo", &TRVOrderItem::comments, &TRVOrderItem::setComments},
    {"orderResource", &TRVOrderItem::orderPlatform, &TRVOrderItem::setOrderPlatform,
     "14"}, // this application
    {"orderType", &TRVOrderItem::orderType, &TRVOrderItem::setOrderType},
    {"payMethod", &TRVOrderItem::payMethod, &TRVOrderItem::setPayMethod},
    {"productType", &TRVOrderItem::productType, &TRVOrderItem::setProductType},
    {"secure", &TRVOrderItem::enableSecure, &TRVOrderItem::setEnableSecure},
    {"secureValue", &TRVOrderItem::securePrice, &TRVOrderItem::setSecurePrice},
    {"memNo", &TRVOrderItem::memberNo, &TRVOrderItem::setMemberNo},
    {"userType", &TRVOrderItem::userType, &TRVOrderItem::setUserType},
    {"currencyValue", &TRVOrderItem::currencyValue, &TRVOrderItem::setCurrencyValue},
    {"currencyCode", &TRVOrderItem::currencyCode, &TRVOrderItem::setCurrencyCode},
    {"monthAccount", &TRVOrderItem::monthAccount, &TRVOrderItem::setMonthAccount},
};

// No entry names a default, so a null property is sent as an empty string. "isDefault" is left out
// because only one variant sends it.
const ContactField kContactFields[] = {
    {"countryName", &TRVOrderContact::countryName, &TRVOrderContact::setCountryName},
    {"countryCode", &TRVOrderContact::countryCode, &TRVOrderContact::setCountryCode},
    {"provinceName", &TRVOrderContact::proviceName, &TRVOrderContact::setProviceName},
    {"provinceCode", &TRVOrderContact::proviceCode, &TRVOrderContact::setProviceCode},
    {"cityName", &TRVOrderContact::cityName, &TRVOrderContact::setCityName},
    {"cityCode", &TRVOrderContact::cityCode, &TRVOrderContact::setCityCode},
    {"districtName", &TRVOrderContact::districtName, &TRVOrderContact::setDistrictName},
    {"districtCode", &TRVOrderContact::districtCode, &TRVOrderContact::setDistrictCode},
    {"address", &TRVOrderContact::address, &TRVOrderContact::setAddress},
    {"company", &TRVOrderContact::companyName, &TRVOrderContact::setCompanyName},
    {"contactName", &TRVOrderContact::contactName, &TRVOrderContact::setContactName},
    {"contactTel", &TRVOrderContact::contactTel, &TRVOrderContact::setContactTel},
    {"postalCode", &TRVOrderContact::postalCode, &TRVOrderContact::setPostalCode},
};

} // namespace

// Taken by reference so that the defaults are written into the caller's contact. An absent contact
// stays absent.
QVariantMap createOrderContactJson(std::optional<TRVOrderContact>& contact, Variant variant)
{
    if (!contact)
        return {};
    QVariantMap object = completeAndCollect(*contact, kContactFields);
    if (variant.withIsDefault) {
        // Tests whether a value is present, not what it says: a stored "0" is kept, and only null
        // becomes an empty string. This has to come before the dereference below.
        if (!contact->isDefault())
            contact->setIsDefault(QStringLiteral(""));
        object.insert(kIsDefault, *contact->isDefault());
    }
    return object;
}

QVariantMap createOrderItemJson(TRVOrderItem& order, Variant variant, const QString& regionCode)
{
    // Only null takes a default: a null bookTag becomes "1" in both the order and the body, while
    // an empty one stays empty. The SMS code is completed here too, even if its entry is then
    // removed.
    QVariantMap object = completeAndCollect(order, kOrderFields);
    if (!variant.withValiCode)
        object.remove(kValiCode);

    // The contact is completed in a local copy, so it has to be set back for the order to hold the
    // same values as the body. Without a sender, "sendInfo" is still sent, as an empty object.
    std::optional<TRVOrderContact> sender = order.sender();
    object.insert(QStringLiteral("sendInfo"), createOrderContactJson(sender, variant));
    order.setSender(std::move(sender));

    // A mainland order of kind "0" travels without a receiver.
    if (regionCode.compare(QLatin1String("cn"), Qt::CaseInsensitive) == 0 &&
        order.orderType() == QLatin1String("0"))
        return object;
    // Reached unless both conditions above hold: region "CN" with type "0" has already returned,
    // while "CN" with "1" or "HK" with "0" gets here. A null order type was completed to an empty
    // string earlier, so it keeps its receiver. On the early return the receiver is neither
    // completed nor set back.
    std::optional<TRVOrderContact> receiver = order.receiver();
    object.insert(QStringLiteral("destInfo"), createOrderContactJson(receiver, variant));
    order.setReceiver(std::move(receiver));
    return object;
}

} // namespace TRVOrderBody
