#pragma once

#include "Service/TRVAddressBookItem.h"
#include "Service/details/TRVHttpRequest.h"

#include <memory>

// "qubix.userAddress": adds an entry to one of the member's address books or
// changes one. Both send the same fields; an addition has an empty
// "userAddressId", and each answers through its own method.
class TRVHttpChangeAddressBookRequest : public TRVHttpRequest
{
public:
    TRVHttpChangeAddressBookRequest(TRVHttpRequestDelegate* target, TRVRequestAnswer sel,
                                    const QString& memberNo, const TRVAddressBookItem& addressbookItem);
    static std::unique_ptr<TRVHttpChangeAddressBookRequest>
    initAddAddressBookWithTarget(TRVHttpRequestDelegate* target, const QString& memberNo,
                                 const TRVAddressBookItem& addressbookItem);
    static std::unique_ptr<TRVHttpChangeAddressBookRequest>
    initModifyAddressBookWithTarget(TRVHttpRequestDelegate* target, const QString& memberNo,
                                    const TRVAddressBookItem& addressbookItem);

    // The request's own copy of the entry; its null fields are completed when the body is built.
    const TRVAddressBookItem& addressBookItem() const { return m_addressBookItem; }
    const QString& memberNo() const { return m_memberNo; }

    // The body's 21 entry fields (without "memNo"), from `item` once its null fields are completed.
    static QVariantMap createAddressBook(TRVAddressBookItem& item);

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    TRVAddressBookItem m_addressBookItem;
    QString m_memberNo;
};
