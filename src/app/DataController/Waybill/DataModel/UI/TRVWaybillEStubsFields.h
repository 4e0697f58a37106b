#pragma once

// The electronic stub's fields, listed once as X(field, setter, reply key):
// the record's getter and setter and the key of the reply's "result" that
// fills it. Shipper is the sender, consignor the receiver.
#define TRV_WAYBILL_ESTUBS_FIELDS(X)                                      \
    X(sourceZoneCode, setSourceZoneCode, "sourceZoneCode")               \
    X(destinationZoneCode, setDestinationZoneCode, "destZoneCode")       \
    X(shipperCompany, setShipperCompany, "consignorCompName")            \
    X(shipperName, setShipperName, "consignorContName")                  \
    X(shipperMobile, setShipperMobile, "consignorPhone")                 \
    X(shipperAddress, setShipperAddress, "consignorAddr")                \
    X(consignorCompany, setConsignorCompany, "addresseeCompName")        \
    X(consignorName, setConsignorName, "addresseeContName")              \
    X(consignorMobile, setConsignorMobile, "addresseePhone")             \
    X(consignorAddress, setConsignorAddress, "addresseeAddr")            \
    X(waybillID, setWaybillID, "waybillNo")                              \
    X(parentWaybillID, setParentWaybillID, "parentWabillNo")             \
    X(orderID, setOrderID, "originid")                                   \
    X(consigneeDeptCode, setConsigneeDeptCode, "consigneeDeptCode")      \
    X(consigneeEmployID, setConsigneeEmployID, "consigneeEmpCode")       \
    X(recordEmployID, setRecordEmployID, "empCode")                      \
    X(orderTime, setOrderTime, "sendTm")                                 \
    X(sendTime, setSendTime, "consignedTm")                              \
    X(waybillType, setWaybillType, "waybillType")                        \
    X(productType, setProductType, "limitTypeCode")                      \
    X(businessType, setBusinessType, "expressTypeCode")                  \
    X(contentType, setContentType, "cargoTypeCode")                      \
    X(content, setContent, "innerWaybillConsigns")                       \
    X(contentCount, setContentCount, "totalShipment")                    \
    X(waybillCount, setWaybillCount, "waybillTotal")                     \
    X(realWeight, setRealWeight, "realWeightQty")                        \
    X(meterageWeight, setMeterageWeight, "meterageWeightQty")            \
    X(paymentZoneCode, setPaymentZoneCode, "gatherZoneCode")             \
    X(paymentType, setPaymentType, "paymentTypeCode")                    \
    X(clearingType, setClearingType, "settlementTypeCode")               \
    X(monthCardID, setMonthCardID, "customerAcctCode")                   \
    X(declaredValuesCurrency, setDeclaredValuesCurrency, "consValueCurrencyCode") \
    X(valueInsured, setValueInsured, "totalConsValue")                   \
    X(valueInsuredFee, setValueInsuredFee, "insuranceValueFee")          \
    X(discountAmount, setDiscountAmount, "discountAmount")               \
    X(freightCurrency, setFreightCurrency, "currencyCode")               \
    X(freight, setFreight, "expressPrice")                               \
    X(msg, setMsg, "msg")                                                \
    X(memo, setMemo, "waybillRemark")
