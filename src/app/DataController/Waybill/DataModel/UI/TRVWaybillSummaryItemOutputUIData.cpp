#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryItemOutputUIData.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"

int TRVWaybillSummaryItemOutputUIData::waybillStatusEnum() const
{
    const QString status = m_waybillStatus.value_or(QString());
    for (int code = Status1; code <= Signed; ++code) {
        if (status == QString::number(code))
            return code;
    }
    return Abnormal;
}

TRVWaybillPersistentData TRVWaybillSummaryItemOutputUIData::cacheRow(bool sentSide) const
{
    TRVWaybillPersistentData row;
#define TRV_WAYBILL_ROW_TEXT(field, setter, key) row.setter(m_##field.value_or(QString()));
    TRV_WAYBILL_SUMMARY_FIELDS(TRV_WAYBILL_ROW_TEXT)
#undef TRV_WAYBILL_ROW_TEXT
    row.setIsSigned(m_isSigned ? QStringLiteral("1") : QStringLiteral("0"));
    row.setIsSendOut(sentSide ? QStringLiteral("1") : QStringLiteral("0"));
    row.setCountryCode(TRVWaybillPersistentData::currentCountryCode());
    return row;
}

void TRVWaybillSummaryItemOutputUIData::readCacheRow(const TRVWaybillPersistentData& row)
{
#define TRV_WAYBILL_READ_ROW_TEXT(field, setter, key) setter(row.field());
    TRV_WAYBILL_SUMMARY_FIELDS(TRV_WAYBILL_READ_ROW_TEXT)
#undef TRV_WAYBILL_READ_ROW_TEXT
}
