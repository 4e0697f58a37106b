#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

// Converter of the feedback answer: only the common fields.
class TRVSettingDataController : public TRVDataController
{
public:
    TRVOutputUIData adviceDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
};
