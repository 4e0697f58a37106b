/*
 * Declares one conversion per tool reply, each taking the reply map together with the error of the
 * exchange and returning a filled record by value, so the caller owns the result.
 */
#pragma once

#include "DataController/Common/TRVDataController.h"

// Forward declarations are enough to declare these return types; code that calls a conversion must
// include TRVToolOutputUIData.h for the complete class.
class TRVFreightOutputUIData;
class TRVExchangeRateOutputUIData;
class TRVScopeOutputUIData;
class TRVToolListOutputUIData;

// Turns each tool reply into the record the facade broadcasts; a failed
// exchange gives the network-error text.
class TRVToolDataController : public TRVDataController
{
public:
    TRVFreightOutputUIData freightDataWithDictionary(const QVariantMap& dictionary,
                                                     const platform::Error& error) const;
    TRVExchangeRateOutputUIData exchangeRateWithDataWithDictionary(const QVariantMap& dictionary,
                                                                   const platform::Error& error) const;
    TRVScopeOutputUIData scopWithDataWithDictionary(const QVariantMap& dictionary,
                                                    const platform::Error& error) const;
    TRVToolListOutputUIData toolListWithDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const;
};
