/*
 * Builds the URL items from the reply once, at construction; results() then returns that same
 * list.
 */
#include "DataController/Common/DataModel/Service/TRVSystemURLListOutputNetData.h"

TRVSystemURLListOutputNetData::TRVSystemURLListOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary), m_results(resultItemsWithKey<TRVSystemURLItemOutputNetData>(QStringLiteral("results")))
{
}
