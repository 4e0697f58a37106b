#include "DataController/Order/DataModel/Service/TRVOrderListOutputNetData.h"

// An element that is not a dictionary cannot be read and is left out.
TRVOrderListOutputNetData::TRVOrderListOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary)
{
    for (const QVariant& order : resultListWithKey(QStringLiteral("results")).value_or(QVariantList())) {
        if (order.typeId() == QMetaType::QVariantMap)
            m_orders.append(TRVOrderSummaryItemOutputNetData(order.toMap()));
    }
}
