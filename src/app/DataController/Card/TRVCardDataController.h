#pragma once

#include "DataController/Common/TRVDataController.h"

class TRVCardListOutputUIData;

// Turns each monthly-card reply into the record the facade broadcasts; a
// failed exchange gives the network-error text.
class TRVCardDataController : public TRVDataController
{
public:
    TRVOutputUIData updateCardWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVOutputUIData deleteCardWithDictionary(const QVariantMap& dictionary, const platform::Error& error) const;
    TRVCardListOutputUIData getCardListWithDictionary(const QVariantMap& dictionary,
                                                      const platform::Error& error) const;
};
