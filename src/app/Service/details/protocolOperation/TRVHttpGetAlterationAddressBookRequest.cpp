/*
 * Fetches region changes for one country, starting from a version the caller supplies. The version
 * and country code are stored at construction and sent by onCreateJsonData; the class neither
 * reads the local database nor updates its version.
 */
#include "Service/details/protocolOperation/TRVHttpGetAlterationAddressBookRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetAlterationAddressBookRequest::TRVHttpGetAlterationAddressBookRequest(TRVHttpRequestDelegate* target,
                                                                               const QString& version,
                                                                               const QString& countryCode)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetAlerationAddressBook,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("qubix.rangeAlter")),
      m_addressBookVersion(version), m_countryCode(countryCode)
{
}

void TRVHttpGetAlterationAddressBookRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The constructor's version argument becomes "address_db_ver". It is sent as text without
    // parsing, so a malformed or empty version is not caught here.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("countryCode"), m_countryCode},
                                                    {QStringLiteral("address_db_ver"), m_addressBookVersion},
                                                });
}
