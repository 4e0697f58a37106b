#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QString>

#include <optional>

// The member's memo on a waybill, read from the device: status "1" with the
// text, or "0" when the waybill has no memo or an empty one.
class TRVWaybillMemoOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& memo() const { return m_memo; }
    void setMemo(std::optional<QString> memo) { m_memo = std::move(memo); }

private:
    std::optional<QString> m_memo;
};
