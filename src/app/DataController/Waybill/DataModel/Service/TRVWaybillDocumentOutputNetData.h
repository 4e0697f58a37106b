#pragma once

#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillEStubsFields.h"

#include <QVariantList>

// The replies of the document methods.

// "waybill.electronicStubs": the stub's fields in "result", under the keys of TRVWaybillEStubsFields.h.
class TRVWaybillEStubsOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

#define TRV_ESTUBS_READER(field, setter, key) \
    std::optional<QString> field() const { return textWithResultDicKey(QStringLiteral(key)); }
    TRV_WAYBILL_ESTUBS_FIELDS(TRV_ESTUBS_READER)
#undef TRV_ESTUBS_READER
};

// "waybill.barCode": "result"."fileContent", the picture's byte numbers.
class TRVWaybillBarcodeOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    // Every element, in order; none unless "fileContent" is a non-empty list.
    std::optional<QVariantList> fileContent() const { return resultListWithKey(QStringLiteral("fileContent")); }
};

// "order.selfTerminalsPrint": "result"."waybillNo" and the Base64 picture "result"."fileContent".
class TRVSelfTerminalsPrintDetailOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> waybillID() const { return textWithResultDicKey(QStringLiteral("waybillNo")); }
    std::optional<QString> fileContent() const { return textWithResultDicKey(QStringLiteral("fileContent")); }
};
