#pragma once

#include "Service/TRVRegion.h"

#include <QString>

#include <optional>

// One freight query as the tool screens fill it: weight unit ("0" kilograms),
// weight, goods type and the two ends. A copy holds copies of its regions.
class TRVGoodsItem
{
public:
    // Any goods record may be asked about; the server judges what is missing.
    bool isValid() const { return true; }

    const std::optional<QString>& unit() const { return m_unit; }
    void setUnit(std::optional<QString> unit) { m_unit = std::move(unit); }
    const std::optional<QString>& weight() const { return m_weight; }
    void setWeight(std::optional<QString> weight) { m_weight = std::move(weight); }
    const std::optional<QString>& goodsType() const { return m_goodsType; }
    void setGoodsType(std::optional<QString> goodsType) { m_goodsType = std::move(goodsType); }
    const std::optional<TRVRegion>& srcRegion() const { return m_srcRegion; }
    void setSrcRegion(std::optional<TRVRegion> srcRegion) { m_srcRegion = std::move(srcRegion); }
    const std::optional<TRVRegion>& destRegion() const { return m_destRegion; }
    void setDestRegion(std::optional<TRVRegion> destRegion) { m_destRegion = std::move(destRegion); }

    friend bool operator==(const TRVGoodsItem&, const TRVGoodsItem&) = default;

private:
    std::optional<QString> m_unit;
    std::optional<QString> m_weight;
    std::optional<QString> m_goodsType;
    std::optional<TRVRegion> m_srcRegion;
    std::optional<TRVRegion> m_destRegion;
};
