#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.deleteAddress": deletes one address-book entry. The answer names the
// entry in "ids", whatever the server did, so the caller can drop it from its cache.
class TRVHttpDeleteAddressBookRequest : public TRVHttpRequest
{
public:
    TRVHttpDeleteAddressBookRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                    const QString& addressBookId);

    const QString& memberNo() const { return m_memberNo; }
    const QString& addressBookId() const { return m_addressBookId; }

protected:
    void onCreateJsonData(QVariantMap& json) override;
    void onCreateResultDict(QVariantMap& result) override;

private:
    QString m_memberNo;
    QString m_addressBookId;
};
