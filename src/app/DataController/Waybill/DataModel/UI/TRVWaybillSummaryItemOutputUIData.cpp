/*
 * Reads a waybill list entry's texts as a state and a countdown, and carries them to and from a
 * row of the list cache. Both directions run over the same field list, so a text added there is
 * saved and read back alike. The signed mark is written to the row but not read back here.
 */
#include "DataController/Waybill/DataModel/UI/TRVWaybillSummaryItemOutputUIData.h"

#include "Common/TRVStringUtils.h"
#include "DataController/Common/TRVDataController.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"

namespace {

QString twoDigits(qint64 value)
{
    // Pads but does not cut: 5 gives "05", 100 gives "100".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

int TRVWaybillSummaryItemOutputUIData::waybillStatusEnum() const
{
    // The match is on the exact text: "3" gives 3, while "03", "5", an empty text or none gives
    // Abnormal.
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
// A text that is none is stored as an empty one, so the row does not keep the difference.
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

qint64 TRVWaybillSummaryItemOutputUIData::remainingTimeNum() const
{
    return m_remainingTime ? TRVStringUtils::integerValue(*m_remainingTime) : 0;
}

// A negative count (a clock gone wrong on the server) is as expired as 0:
// it would otherwise show as a countdown of negative parts.
QString TRVWaybillSummaryItemOutputUIData::remainingTimeDescription() const
{
    const qint64 seconds = remainingTimeNum();
    if (seconds <= 0)
        return TRVDataController::localizedText(QStringLiteral("转寄逾时"));
    // 3725 seconds give 1, 62 % 60 = 2 and 5: "01:02:05".
    return QStringLiteral("%1:%2:%3").arg(twoDigits(seconds / 3600), twoDigits(seconds / 60 % 60), twoDigits(seconds % 60));
}
