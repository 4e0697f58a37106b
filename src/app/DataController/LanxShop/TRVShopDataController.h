#pragma once

#include "DataController/Common/TRVDataController.h"

class TRVShopListOutputUIData;
class TRVShopSearchOutputUIData_HMT;
class TRVShopTransferListOutputUIData;
class TRVShopDetailOutputUIData;
class TRVShopCountOutputUIData;
class TRVShopCommentOutputUIData;
class TRVShopAttentionOutputUIData;

// Turns each "store." reply into the record the facade broadcasts. Points
// without a services code are left out of every list. The redirect list and
// the county search give the network-error text for a failed exchange; the
// others carry the reply's message as it is. A failure without a message
// (every failed exchange among them) says the network-error text.
class TRVShopDataController : public TRVDataController
{
public:
    TRVShopListOutputUIData shopListDataWithDictionary(const QVariantMap& dictionary,
                                                       const platform::Error& error) const;
    TRVShopListOutputUIData myShopListDataWithDictionary(const QVariantMap& dictionary,
                                                         const platform::Error& error) const;
    TRVShopTransferListOutputUIData transferDeliveryShopDataWithDictionary(const QVariantMap& dictionary,
                                                                         const platform::Error& error) const;
    TRVShopSearchOutputUIData_HMT HMT_searchShopDataWithDictionary(const QVariantMap& dictionary,
                                                                   const platform::Error& error) const;
    TRVShopDetailOutputUIData shopDetailDataWithDictionary(const QVariantMap& dictionary,
                                                           const platform::Error& error) const;
    TRVShopCountOutputUIData nearShopCountDataWithDictionary(const QVariantMap& dictionary,
                                                             const platform::Error& error) const;
    TRVShopCommentOutputUIData commentShopDataWithDictionary(const QVariantMap& dictionary,
                                                             const platform::Error& error) const;
    TRVShopAttentionOutputUIData attentionShopDataWithDictionary(const QVariantMap& dictionary,
                                                                 const platform::Error& error) const;

    // Several numbers joined by ";" show as the first alone ("" when the text begins with ";").
    static std::optional<QString> firstPhoneNumber(const std::optional<QString>& phone);
};
