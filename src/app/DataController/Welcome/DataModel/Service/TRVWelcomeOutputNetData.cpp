#include "DataController/Welcome/DataModel/Service/TRVWelcomeOutputNetData.h"

TRVWelcomeOutputNetData::TRVWelcomeOutputNetData(const QVariantMap& dictionary) : TRVOutputNetData(dictionary)
{
    const auto items = resultListWithKey(QStringLiteral("images"));
    if (!items)
        return;
    for (const QVariant& item : *items)
        m_images.append(TRVWelcomeImageItemOutputNetData(item.toMap()));
}
