#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

// Converter of the answer to a push registration: only the common fields.
class TRVJPushDataController : public TRVDataController
{
public:
    TRVOutputUIData registDeviceWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
};
