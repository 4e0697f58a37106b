#pragma once

#include "DataController/Common/TRVInputNetData.h"
#include "DataController/Order/TRVOrderField.h"

#include <QString>
#include <QStringList>

#include <optional>

// The order family's request parameters as key lists. The service layer
// builds its own request bodies; these records describe the same requests.
// A text never set goes out as "", and a copy carries every field.

template <class Derived> class TRVOrderInputNetDataOf : public TRVInputNetData
{
public:
    std::unique_ptr<TRVInputNetData> copy() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// One end of an order: "countryName" ... "postalCode" ("provinceName" for proviceName).
class TRVOrderContactInputNetData : public TRVOrderInputNetDataOf<TRVOrderContactInputNetData>
{
    TRV_ORDER_FIELD(QString, countryName, setCountryName)
    TRV_ORDER_FIELD(QString, countryCode, setCountryCode)
    TRV_ORDER_FIELD(QString, proviceName, setProviceName)
    TRV_ORDER_FIELD(QString, proviceCode, setProviceCode)
    TRV_ORDER_FIELD(QString, cityName, setCityName)
    TRV_ORDER_FIELD(QString, cityCode, setCityCode)
    TRV_ORDER_FIELD(QString, districtName, setDistrictName)
    TRV_ORDER_FIELD(QString, districtCode, setDistrictCode)
    TRV_ORDER_FIELD(QString, address, setAddress)
    TRV_ORDER_FIELD(QString, companyName, setCompanyName)
    TRV_ORDER_FIELD(QString, contactName, setContactName)
    TRV_ORDER_FIELD(QString, contactTel, setContactTel)
    TRV_ORDER_FIELD(QString, postalCode, setPostalCode)

public:
    QVariantMap& paramsDictionary() override;
};

// An order: its fields under the server's keys, "orderResource" "14" when
// not set, "orderType" "0" for 0 and "1" otherwise, the contacts as
// "sendInfo" and "destInfo" (empty contacts when not set). goodsPrice is not sent.
class TRVOrderItemInputNetData : public TRVOrderInputNetDataOf<TRVOrderItemInputNetData>
{
    TRV_ORDER_FIELD(QString, bookTag, setBookTag)
    TRV_ORDER_FIELD(QString, bookDate, setBookDate)
    TRV_ORDER_FIELD(QString, conSign, setConSign)
    TRV_ORDER_FIELD(QString, goodsPrice, setGoodsPrice)
    TRV_ORDER_FIELD(QString, goodsName, setGoodsName)
    TRV_ORDER_FIELD(QString, goodsNum, setGoodsNum)
    TRV_ORDER_FIELD(QString, goodsWidth, setGoodsWidth)
    TRV_ORDER_FIELD(QString, goodsWeight, setGoodsWeight)
    TRV_ORDER_FIELD(QString, enableMsg, setEnableMsg)
    TRV_ORDER_FIELD(QString, memo, setMemo)
    TRV_ORDER_FIELD(QString, orderPlatform, setOrderPlatform)
    TRV_ORDER_FIELD(QString, payMethod, setPayMethod)
    TRV_ORDER_FIELD(QString, productType, setProductType)
    TRV_ORDER_FIELD(QString, enableSecure, setEnableSecure)
    TRV_ORDER_FIELD(QString, securePrice, setSecurePrice)
    TRV_ORDER_FIELD(QString, userID, setUserID)
    TRV_ORDER_FIELD(QString, userType, setUserType)
    TRV_ORDER_FIELD(QString, currencyValue, setCurrencyValue)
    TRV_ORDER_FIELD(QString, currencyCode, setCurrencyCode)
    TRV_ORDER_FIELD(int, orderType, setOrderType)
    TRV_ORDER_FIELD(std::optional<TRVOrderContactInputNetData>, sender, setSender)
    TRV_ORDER_FIELD(std::optional<TRVOrderContactInputNetData>, receiver, setReceiver)

public:
    QVariantMap& paramsDictionary() override;
};

// The order SMS code: "memNo", "sendType", "sendUserMobile".
class TRVOrderCaptchaInputNetData : public TRVOrderInputNetDataOf<TRVOrderCaptchaInputNetData>
{
    TRV_ORDER_FIELD(QString, userID, setUserID)
    TRV_ORDER_FIELD(QString, captchaType, setCaptchaType)
    TRV_ORDER_FIELD(QString, senderMobile, setSenderMobile)

public:
    QVariantMap& paramsDictionary() override;
};

// The pickup times: "cityCode", "districtCode".
class TRVBookSendTimeListInputNetData : public TRVOrderInputNetDataOf<TRVBookSendTimeListInputNetData>
{
    TRV_ORDER_FIELD(QString, cityID, setCityID)
    TRV_ORDER_FIELD(QString, districtCode, setDistrictCode)

public:
    QVariantMap& paramsDictionary() override;
};

// A page of orders: "memNo", "status", "pageNo", "pageSize".
class TRVOrderListInputNetData : public TRVOrderInputNetDataOf<TRVOrderListInputNetData>
{
    TRV_ORDER_FIELD(QString, userID, setUserID)
    TRV_ORDER_FIELD(QString, status, setStatus)
    TRV_ORDER_FIELD(QString, pageNumber, setPageNumber)
    TRV_ORDER_FIELD(QString, pageSize, setPageSize)

public:
    QVariantMap& paramsDictionary() override;
};

// A reminder or cancellation: "memNo", "orderNo", "operationType", "memo".
class TRVOrderChangeInputNetData : public TRVOrderInputNetDataOf<TRVOrderChangeInputNetData>
{
    TRV_ORDER_FIELD(QString, userID, setUserID)
    TRV_ORDER_FIELD(QString, orderID, setOrderID)
    TRV_ORDER_FIELD(QString, operationType, setOperationType)
    TRV_ORDER_FIELD(QString, memo, setMemo)

public:
    QVariantMap& paramsDictionary() override;
};

// A deletion: "memNo" and "ids" (an empty list when not set).
class TRVOrderDeleteInputNetData : public TRVOrderInputNetDataOf<TRVOrderDeleteInputNetData>
{
    TRV_ORDER_FIELD(QString, userID, setUserID)
    TRV_ORDER_FIELD(std::optional<QStringList>, orderIDs, setOrderIDs)

public:
    QVariantMap& paramsDictionary() override;
};

// A detail: "memNo", "orderNo".
class TRVOrderDetailInputNetData : public TRVOrderInputNetDataOf<TRVOrderDetailInputNetData>
{
    TRV_ORDER_FIELD(QString, userID, setUserID)
    TRV_ORDER_FIELD(QString, orderID, setOrderID)

public:
    QVariantMap& paramsDictionary() override;
};
