#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillEStubsFields.h"

#include <QString>

#include <optional>

// The electronic stub of a waybill: what the paper waybill shows (parties,
// products, weights, charges), every text as the server sent it and none when
// it left the key out; the fields are listed in TRVWaybillEStubsFields.h.
class TRVWaybillEStubsOutputUIData : public TRVOutputUIData
{
public:
#define TRV_ESTUBS_ACCESSORS(field, setter, key)                                 \
    const std::optional<QString>& field() const { return m_##field; }          \
    void setter(std::optional<QString> value) { m_##field = std::move(value); }
    TRV_WAYBILL_ESTUBS_FIELDS(TRV_ESTUBS_ACCESSORS)
#undef TRV_ESTUBS_ACCESSORS

    // The lines the detail screen shows, under labels of the current region's
    // string table. "托寄物:content\n数量:contentCount".
    QString goodsInfo() const;
    // "保价:valueInsured\n费用:valueInsuredFee\n优惠劵:discountAmount" followed by
    // the declared values' currency; a missing fee or discount shows "0".
    QString extraServices() const;
    // freight + valueInsuredFee - discountAmount with two decimals, each read
    // as the number its text starts with; "0.00" unless all three are given.
    QString totalCharge() const;

private:
#define TRV_ESTUBS_MEMBER(field, setter, key) std::optional<QString> m_##field;
    TRV_WAYBILL_ESTUBS_FIELDS(TRV_ESTUBS_MEMBER)
#undef TRV_ESTUBS_MEMBER
};
