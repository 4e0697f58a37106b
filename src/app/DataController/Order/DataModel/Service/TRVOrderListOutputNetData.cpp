/*
 * Parses the order elements once, at construction, so that the accessor can hand out a reference
 * without parsing again.
 */
#include "DataController/Order/DataModel/Service/TRVOrderListOutputNetData.h"

TRVOrderListOutputNetData::TRVOrderListOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary),
      m_orders(resultItemsWithKey<TRVOrderSummaryItemOutputNetData>(QStringLiteral("results"))
                   .value_or(QList<TRVOrderSummaryItemOutputNetData>()))
{
}
