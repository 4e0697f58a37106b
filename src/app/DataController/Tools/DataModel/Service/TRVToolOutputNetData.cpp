/*
 * Reads the links of a tool reply, accepting "results" as one map or as a list, so callers get a
 * list either way.
 */
#include "DataController/Tools/DataModel/Service/TRVToolOutputNetData.h"

namespace {

// The type is checked first, so a number does not pass as text.
bool isFilledText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString && !value.toString().isEmpty();
}

} // namespace

TRVToolListOutputNetData::TRVToolListOutputNetData(const QVariantMap& dictionary) : TRVOutputNetData(dictionary)
{
    const QVariant results = resultDictionary() ? resultDictionary()->value(QStringLiteral("results")) : QVariant();
    if (results.typeId() == QMetaType::QVariantMap) {
        const QVariantMap link = results.toMap();
        const QVariant title = link.value(QStringLiteral("itemName"));
        const QVariant url = link.value(QStringLiteral("url"));
        // A lone link without a title or address leaves the list empty.
        if (isFilledText(title) && isFilledText(url))
            m_results.append(TRVToolListItemOutputNetData(
                QVariantMap{{QStringLiteral("itemName"), title}, {QStringLiteral("url"), url}}));
        return;
    }
    m_results = resultItemsWithKey<TRVToolListItemOutputNetData>(QStringLiteral("results"))
                    .value_or(QList<TRVToolListItemOutputNetData>());
}
