#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillPrivateDetailFields.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteItemOutputUIData.h"

#include <QList>
#include <QString>

#include <optional>

// The member's view of one of his waybills. Every text is as the server sent
// it, none when it left the key out (fields in TRVWaybillPrivateDetailFields.h).
// Unlike the route query it carries the expected arrival and the pickup
// reservation, and no SMS mark. waybillStatus "4" is delivered; stubTag "1"
// offers the electronic stub; wqsImageTag "Y" the signature picture. The
// route keeps the server's order: its last step is the latest.
class TRVWaybillPrivateDetailOutputUIData : public TRVOutputUIData
{
public:
#define TRV_PRIVATE_DETAIL_ACCESSORS(field, setter, key)                       \
    const std::optional<QString>& field() const { return m_##field; }          \
    void setter(std::optional<QString> value) { m_##field = std::move(value); }
    TRV_WAYBILL_PRIVATE_DETAIL_FIELDS(TRV_PRIVATE_DETAIL_ACCESSORS)
#undef TRV_PRIVATE_DETAIL_ACCESSORS

    const QList<TRVWaybillRouteItemOutputUIData>& router() const { return m_router; }
    void setRouter(const QList<TRVWaybillRouteItemOutputUIData>& steps) { m_router = steps; }

private:
#define TRV_PRIVATE_DETAIL_MEMBER(field, setter, key) std::optional<QString> m_##field;
    TRV_WAYBILL_PRIVATE_DETAIL_FIELDS(TRV_PRIVATE_DETAIL_MEMBER)
#undef TRV_PRIVATE_DETAIL_MEMBER
    QList<TRVWaybillRouteItemOutputUIData> m_router;
};
