/*
 * Declares the conversion from reply dictionary to welcome data; the result type is only
 * forward-declared, so callers include its header.
 */
#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QVariantMap>

class TRVWelcomeOutputUIData;

// Converter of the welcome-image answer.
class TRVWelcomeDataController : public TRVDataController
{
public:
    TRVWelcomeOutputUIData welcomeImagesWithDictionary(const QVariantMap& dictionary,
                                                       const platform::Error& error) const;
};
