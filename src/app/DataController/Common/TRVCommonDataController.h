#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

class TRVSystemURLListOutputUIData;

// Converters of the system family's answers.
class TRVCommonDataController : public TRVDataController
{
public:
    // The refreshed URL table: one item per reply item, in reply order, stored
    // before it is returned. The record carries no status or message: the
    // refresh has no listener that would show them.
    TRVSystemURLListOutputUIData systemURLListWithDictionary(const QVariantMap& dictionary,
                                                             const platform::Error& error) const;
};
