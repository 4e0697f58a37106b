/*
 * Builds the parameter dictionaries of the order requests. Each override takes the base class's
 * dictionary, extends it with its own fields under the server's keys and returns the result by
 * reference. An order nests the dictionaries of its two contacts, built by the same method. The
 * order and the deletion first fill unset fields with defaults, so calling paramsDictionary can
 * change the object itself, not just its dictionary.
 */
#include "DataController/Order/DataModel/Service/TRVOrderInputNetData.h"

#include "DataController/Common/TRVInputNetParams.h"

// The keys are what the server sees and are independent of the member names: proviceName goes out
// as "provinceName", while proviceCode goes out under its own spelling. Renaming a member must
// leave its key alone.
QVariantMap& TRVOrderContactInputNetData::paramsDictionary()
{
    return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                {{QStringLiteral("countryName"), m_countryName},
                                 {QStringLiteral("countryCode"), m_countryCode},
                                 {QStringLiteral("provinceName"), m_proviceName},
                                 {QStringLiteral("proviceCode"), m_proviceCode},
                                 {QStringLiteral("cityName"), m_cityName},
                                 {QStringLiteral("cityCode"), m_cityCode},
                                 {QStringLiteral("districtName"), m_districtName},
                                 {QStringLiteral("districtCode"), m_districtCode},
                                 {QStringLiteral("address"), m_address},
                                 {QStringLiteral("companyName"), m_companyName},
                                 {QStringLiteral("contactName"), m_contactName},
                                 {QStringLiteral("contactTel"), m_contactTel},
                                 {QStringLiteral("postalCode"), m_postalCode}});
}

QVariantMap& TRVOrderItemInputNetData::paramsDictionary()
{
    // The test is for null, not for empty: a field never set becomes "14", while a text that is
    // empty but not null is sent as it is. The default is written into the field, so copies made
    // afterwards carry it.
    if (m_orderPlatform.isNull())
        m_orderPlatform = QStringLiteral("14");
    // Both contacts are dereferenced below, which is undefined for an empty optional, so a missing
    // one is replaced by a blank contact first.
    if (!m_sender)
        m_sender = TRVOrderContactInputNetData();
    if (!m_receiver)
        m_receiver = TRVOrderContactInputNetData();
    // QVariant stores a copy of each contact's map, so changing a contact afterwards does not
    // reach the map already placed here. For "orderType", 0 gives "0", while 1, 2 or a negative
    // number gives "1".
    return extendInputNetParams(
        TRVInputNetData::paramsDictionary(),
        {{QStringLiteral("bookTag"), m_bookTag},
         {QStringLiteral("bookDate"), m_bookDate},
         {QStringLiteral("conSign"), m_conSign},
         {QStringLiteral("goodsName"), m_goodsName},
         {QStringLiteral("goodsNum"), m_goodsNum},
         {QStringLiteral("length"), m_goodsWidth},
         {QStringLiteral("weight"), m_goodsWeight},
         {QStringLiteral("msg"), m_enableMsg},
         {QStringLiteral("orderMemo"), m_memo},
         {QStringLiteral("orderResource"), m_orderPlatform},
         {QStringLiteral("orderType"), m_orderType == 0 ? QStringLiteral("0") : QStringLiteral("1")},
         {QStringLiteral("payMethod"), m_payMethod},
         {QStringLiteral("productType"), m_productType},
         {QStringLiteral("secure"), m_enableSecure},
         {QStringLiteral("secureValue"), m_securePrice},
         {QStringLiteral("memNo"), m_userID},
         {QStringLiteral("userType"), m_userType},
         {QStringLiteral("currencyValue"), m_currencyValue},
         {QStringLiteral("currencyCode"), m_currencyCode},
         {QStringLiteral("sendInfo"), m_sender->paramsDictionary()},
         {QStringLiteral("destInfo"), m_receiver->paramsDictionary()}});
}

QVariantMap& TRVOrderCaptchaInputNetData::paramsDictionary()
{
    return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                {{QStringLiteral("memNo"), m_userID},
                                 {QStringLiteral("sendType"), m_captchaType},
                                 {QStringLiteral("sendUserMobile"), m_senderMobile}});
}

QVariantMap& TRVBookSendTimeListInputNetData::paramsDictionary()
{
    return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                {{QStringLiteral("cityCode"), m_cityID}, {QStringLiteral("districtCode"), m_districtCode}});
}

// Page number and size are passed on as the caller's texts, with no default or range check here,
// so both have to be set before the call.
QVariantMap& TRVOrderListInputNetData::paramsDictionary()
{
    return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                {{QStringLiteral("memNo"), m_userID},
                                 {QStringLiteral("status"), m_status},
                                 {QStringLiteral("pageNo"), m_pageNumber},
                                 {QStringLiteral("pageSize"), m_pageSize}});
}

// operationType is passed on unchecked, and no other field here tells a reminder from a
// cancellation, so the caller must set it.
QVariantMap& TRVOrderChangeInputNetData::paramsDictionary()
{
    return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                {{QStringLiteral("memNo"), m_userID},
                                 {QStringLiteral("orderNo"), m_orderID},
                                 {QStringLiteral("operationType"), m_operationType},
                                 {QStringLiteral("memo"), m_memo}});
}

QVariantMap& TRVOrderDeleteInputNetData::paramsDictionary()
{
    // The list is dereferenced below, so an unset one must be filled first; "ids" then goes out as
    // a list even with nothing to delete, and the field stays set to that empty list.
    if (!m_orderIDs)
        m_orderIDs = QStringList();
    return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                {{QStringLiteral("memNo"), m_userID}, {QStringLiteral("ids"), *m_orderIDs}});
}

QVariantMap& TRVOrderDetailInputNetData::paramsDictionary()
{
    return extendInputNetParams(TRVInputNetData::paramsDictionary(),
                                {{QStringLiteral("memNo"), m_userID}, {QStringLiteral("orderNo"), m_orderID}});
}
