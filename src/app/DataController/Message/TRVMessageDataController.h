#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QStringList>

class TRVMessageListOutputUIData;
class TRVNotificationMarkOutputUIData;
class TRVMessageUnsignedCountOutputUIData;

// Turns each "message." reply into the record the facade broadcasts. Every
// record's message is the network-error text after a failed exchange, else
// the server's.
class TRVMessageDataController : public TRVDataController
{
public:
    // The page of a facade type 1 to 4 (none for another type) without the
    // items whose id is in `filter`. A page-1 reply refills the type's cached
    // first page with its first five kept items, whatever its status.
    std::optional<TRVMessageListOutputUIData> messageListDataWithDictionary(const QVariantMap& dictionary,
                                                                            const platform::Error& error,
                                                                            int type,
                                                                            const QStringList& filter) const;
    TRVOutputUIData markMessageAsReadDataWithDictionary(const QVariantMap& dictionary,
                                                        const platform::Error& error) const;
    // The ids the answer carries back leave `filter` and the cache, whatever
    // the outcome: hidden messages show again on the next list if the server
    // kept them.
    TRVOutputUIData deleteMessageDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error,
                                                    QStringList& filter) const;
    TRVNotificationMarkOutputUIData markNotificationAsReadDataWithDictionary(const QVariantMap& dictionary,
                                                                             const platform::Error& error) const;
    TRVMessageUnsignedCountOutputUIData messageUnsignedCountWithDictionary(const QVariantMap& dictionary,
                                                                           const platform::Error& error) const;
};
