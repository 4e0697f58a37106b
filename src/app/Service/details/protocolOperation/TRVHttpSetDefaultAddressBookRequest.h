/*
 * Declares the request that marks a default entry; its three values are fixed by the constructor.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.updateIsDefault": makes one entry the default of its book ("S" sender, "R" receiver).
class TRVHttpSetDefaultAddressBookRequest : public TRVHttpRequest
{
public:
    TRVHttpSetDefaultAddressBookRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                        const QString& addressBookId, const QString& type);

    const QString& memberNo() const { return m_memberNo; }
    const QString& addressBookId() const { return m_addressBookId; }
    const QString& type() const { return m_type; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_memberNo;
    QString m_addressBookId;
    // The book letter, sent as "addressType"; this class does not put it in the result, as it
    // leaves onCreateResultDict alone.
    QString m_type;
};
