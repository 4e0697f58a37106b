#pragma once

#include "DataController/Common/TRVOutputNetData.h"

#include <QVariantList>

// The reply of the signature-picture methods: "fileName" and the list
// "fileContent" of byte numbers in "result".
class TRVWaybillImageOutputNetData : public TRVOutputNetData
{
public:
    using TRVOutputNetData::TRVOutputNetData;

    std::optional<QString> fileName() const { return textWithResultDicKey(QStringLiteral("fileName")); }
    // Every element, in order; none unless "fileContent" is a non-empty list.
    std::optional<QVariantList> fileContent() const { return resultListWithKey(QStringLiteral("fileContent")); }
};
