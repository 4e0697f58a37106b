#pragma once

#include "DataController/Common/TRVDataController.h"

#include <QStringList>

#include <optional>

class TRVAddressBookAddOutputUIData;
class TRVAddressBookItemOutputUIData;
class TRVAddressBookListOutputUIData;
class TRVAddressBookThreeInOneCityListOutputUIData;
class TRVAddressListOutputUIData;

// Turns the address family's server answers into result records: the region
// changes and the three-in-one table (each applied to its local table before
// the record is made) and the member's address books (whose first pages
// replace the local cache). One is made per answer.
class TRVAddressDataController : public TRVDataController
{
public:
    // Applies the region changes to the language tables, all or none, and
    // stores the new version only once they are in, so that changes not
    // written are asked for again.
    TRVAddressListOutputUIData manageIncrementAddressesDataWithDictionary(const QVariantMap& dictionary,
                                                                          const platform::Error& error) const;
    // Stores the rows, all or none, and then the new update time, for the same reason.
    TRVAddressBookThreeInOneCityListOutputUIData threeInOneCitiesDataWithDictionary(const QVariantMap& dictionary,
                                                                                    const platform::Error& error) const;

    // The id the server gave an added or changed entry.
    TRVAddressBookAddOutputUIData addAddressBookDataWithDictionary(const QVariantMap& dictionary,
                                                                  const platform::Error& error) const;
    TRVAddressBookAddOutputUIData updateAddressBookDataWithDictionary(const QVariantMap& dictionary,
                                                                     const platform::Error& error) const;
    TRVOutputUIData defaultAddressBookDataWithDictionary(const QVariantMap& dictionary,
                                                         const platform::Error& error) const;
    // The cached rows of the ids the request sent ("ids") leave the cache and
    // `filter`, whatever the server answered: the entry is gone or going.
    TRVOutputUIData deleteAddressBookDataWithDictionary(const QVariantMap& dictionary, const platform::Error& error,
                                                        QStringList& filter) const;
    // A page of a book without the entries whose ids `filter` holds; a first
    // page replaces the book's cached first page. The sender book marks its
    // default entry (when not deleted) as the member's default.
    TRVAddressBookListOutputUIData senderAddressBookListDataWithDictionary(const QVariantMap& dictionary,
                                                                           const platform::Error& error,
                                                                           const QStringList& filter) const;
    TRVAddressBookListOutputUIData reciverAddressBookListDataWithDictionary(const QVariantMap& dictionary,
                                                                           const platform::Error& error,
                                                                           const QStringList& filter) const;

    // The cached entry of the book to preset an order with (mark 3, else 1,
    // else 2, in the current country); none without a marked entry.
    std::optional<TRVAddressBookItemOutputUIData> getBestMatchAddressBookWithType(int type) const;

private:
    TRVAddressBookListOutputUIData addressBookListDataWithDictionary(const QVariantMap& dictionary,
                                                                     const platform::Error& error, int type,
                                                                     const QStringList& filter) const;
};
