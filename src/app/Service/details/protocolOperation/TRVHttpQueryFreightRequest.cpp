/*
 * Asks for a freight price through findProdPrice. The field tables pair each JSON key with a
 * getter and a setter of the goods or region; completeAndCollect uses them to fill in null fields
 * and gather the values, and regionObject does this for the two regions.
 */
#include "Service/details/protocolOperation/TRVHttpQueryFreightRequest.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/details/protocolOperation/TRVRecordFields.h"

namespace {

// The setters are needed as well as the getters, because completed values are written back to the
// request's copy of the goods.
const TRVRecordField<TRVGoodsItem> kGoodsFields[] = {
    {"unit", &TRVGoodsItem::unit, &TRVGoodsItem::setUnit},
    {"weight", &TRVGoodsItem::weight, &TRVGoodsItem::setWeight},
    {"goodsType", &TRVGoodsItem::goodsType, &TRVGoodsItem::setGoodsType},
};

const TRVRecordField<TRVRegion> kRegionFields[] = {
    {"countryCode", &TRVRegion::countryCode, &TRVRegion::setCountryCode},
    {"provinceCode", &TRVRegion::provinceCode, &TRVRegion::setProvinceCode},
    {"cityCode", &TRVRegion::cityCode, &TRVRegion::setCityCode},
    {"districtCode", &TRVRegion::districtCode, &TRVRegion::setDistrictCode},
};

// An empty object stands for a region never chosen.
QVariantMap regionObject(std::optional<TRVRegion> region, void (TRVGoodsItem::*set)(std::optional<TRVRegion>),
                         TRVGoodsItem& goods)
{
    if (!region)
        return {};
    // Collect before the move below, which leaves the region's strings unspecified.
    const QVariantMap object = completeAndCollect(*region, kRegionFields);
    (goods.*set)(std::move(region));
    // The region was passed by value, so without the setter call above its completed fields would
    // be lost with the local copy.
    return object;
}

} // namespace

TRVHttpQueryFreightRequest::TRVHttpQueryFreightRequest(TRVHttpRequestDelegate* target,
                                                       const TRVGoodsItem& goodsItem)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnQueryFreight,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("findProdPrice")),
      m_goodsItem(goodsItem)
{
}

void TRVHttpQueryFreightRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // Building changes m_goodsItem, so goodsItem() may differ before and after. Both region keys
    // are inserted even if a region is unset: with no destination, destRegion is an empty object.
    QVariantMap params = completeAndCollect(m_goodsItem, kGoodsFields);
    params.insert(QStringLiteral("sendRegion"),
                  regionObject(m_goodsItem.srcRegion(), &TRVGoodsItem::setSrcRegion, m_goodsItem));
    params.insert(QStringLiteral("destRegion"),
                  regionObject(m_goodsItem.destRegion(), &TRVGoodsItem::setDestRegion, m_goodsItem));
    json.insert(QStringLiteral("requstParams"), params);
}
