/*
 * Gives named readers over an order detail reply. The order's own fields are looked up in the
 * reply's result, while the two contacts are taken out of that result and wrapped as readers of
 * their own, whose fields are looked up directly in the contact's dictionary. Neither class adds a
 * field, so each call looks its key up again.
 */
#pragma once

#include "DataController/Common/TRVOutputNetData.h"

// One contact dictionary of an order detail; a value that is not a
// dictionary reads as an empty contact.
class TRVOrderContactOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> provinceName() const { return textWithDataDicKey(QStringLiteral("provinceName")); }
    std::optional<QString> contactName() const { return textWithDataDicKey(QStringLiteral("contactName")); }
    std::optional<QString> contactTel() const { return textWithDataDicKey(QStringLiteral("contactTel")); }
    std::optional<QString> cityName() const { return textWithDataDicKey(QStringLiteral("cityName")); }
    std::optional<QString> districtName() const { return textWithDataDicKey(QStringLiteral("districtName")); }
    std::optional<QString> address() const { return textWithDataDicKey(QStringLiteral("address")); }
};

// The reply of "order.getOrderDetails".
class TRVOrderDetailOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> orderID() const { return text("orderNo"); }
    std::optional<QString> waybillID() const { return text("waybillNo"); }
    std::optional<QString> bookTag() const { return text("bookTag"); }
    std::optional<QString> bookDate() const { return text("bookDate"); }
    std::optional<QString> cancelMark() const { return text("cancelMark"); }
    std::optional<QString> goodsName() const { return text("goodsName"); }
    std::optional<QString> goodsNum() const { return text("goodsNum"); }
    // The member name and the key differ here, as in securePrice and totalValue: the values come
    // from "weight", "secureValue" and "currencyValue", the same keys an order is submitted under.
    std::optional<QString> goodsWeight() const { return text("weight"); }
    std::optional<QString> securePrice() const { return text("secureValue"); }
    std::optional<QString> orderDate() const { return text("orderDate"); }
    std::optional<QString> orderMemo() const { return text("orderMemo"); }
    std::optional<QString> userType() const { return text("userType"); }
    std::optional<QString> payMethod() const { return text("payMethod"); }
    std::optional<QString> monthAccount() const { return text("monthAccount"); }
    std::optional<QString> orderType() const { return text("orderType"); }
    std::optional<QString> orderStatus() const { return text("orderStatus"); }
    std::optional<QString> destCity() const { return text("destCity"); }
    std::optional<QString> totalValue() const { return text("currencyValue"); }
    TRVOrderContactOutputNetData sendInfo() const { return contact("sendInfo"); }
    TRVOrderContactOutputNetData destInfo() const { return contact("destInfo"); }

private:
    // QLatin1String only points at the characters and does not copy them, so pass a Latin-1
    // literal, as the readers above do.
    std::optional<QString> text(const char* key) const { return textWithResultDicKey(QLatin1String(key)); }
    TRVOrderContactOutputNetData contact(const char* key) const
    {
        // toMap gives an empty map for a missing value or one it cannot convert, so a contact
        // object is returned in every case; callers have to test its single fields to learn
        // whether the server sent one.
        return TRVOrderContactOutputNetData(stringValueWithResultDicKey(QLatin1String(key)).toMap());
    }
};
