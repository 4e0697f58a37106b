#include "DataController/Common/DataModel/Service/TRVSystemURLListOutputNetData.h"

TRVSystemURLListOutputNetData::TRVSystemURLListOutputNetData(const QVariantMap& dictionary)
    : TRVOutputNetData(dictionary)
{
    const auto items = resultListWithKey(QStringLiteral("results"));
    if (!items)
        return;
    m_results.emplace();
    for (const QVariant& item : *items)
        m_results->append(TRVSystemURLItemOutputNetData(item.toMap()));
}
