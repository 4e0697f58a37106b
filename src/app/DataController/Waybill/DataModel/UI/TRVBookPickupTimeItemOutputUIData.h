#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QString>
#include <QVariantList>

#include <optional>

// One day on which a parcel can be picked up, with its time ranges: the
// server's texts, which the screen shows and sends back as the chosen range.
// A day whose ranges were missing or empty has none.
class TRVBookPickupTimeItemOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& date() const { return m_date; }
    void setDate(std::optional<QString> value) { m_date = std::move(value); }
    const std::optional<QVariantList>& timeList() const { return m_timeList; }
    void setTimeList(std::optional<QVariantList> value) { m_timeList = std::move(value); }

private:
    std::optional<QString> m_date;
    std::optional<QVariantList> m_timeList;
};
