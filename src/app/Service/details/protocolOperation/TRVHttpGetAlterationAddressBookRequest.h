/*
 * The version is a string and is never compared in this class. Both constructor arguments after
 * the target are strings, version first and country second, so swapping them would compile and
 * send each under the other's key.
 */
#pragma once

#include "Service/details/TRVHttpRequest.h"

// "qubix.rangeAlter": the region-database rows changed since the version the device holds.
class TRVHttpGetAlterationAddressBookRequest : public TRVHttpRequest
{
public:
    TRVHttpGetAlterationAddressBookRequest(TRVHttpRequestDelegate* target, const QString& version,
                                           const QString& countryCode);

    const QString& addressBookVersion() const { return m_addressBookVersion; }
    const QString& countryCode() const { return m_countryCode; }

protected:
    void onCreateJsonData(QVariantMap& json) override;

private:
    QString m_addressBookVersion;
    QString m_countryCode;
};
