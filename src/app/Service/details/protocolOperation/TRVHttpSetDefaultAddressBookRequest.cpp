/*
 * Makes an address book entry the default under "qubix.updateIsDefault", sending the member, the
 * entry's id and the book it belongs to. The answer method is
 * TRVHttpService_SetDefaultAddressBook, whose name has no "On", unlike the other handlers here.
 */
#include "Service/details/protocolOperation/TRVHttpSetDefaultAddressBookRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpSetDefaultAddressBookRequest::TRVHttpSetDefaultAddressBookRequest(TRVHttpRequestDelegate* target,
                                                                         const QString& memberNo,
                                                                         const QString& addressBookId,
                                                                         const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_SetDefaultAddressBook,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("qubix.updateIsDefault")),
      m_memberNo(memberNo), m_addressBookId(addressBookId), m_type(type)
{
}

void TRVHttpSetDefaultAddressBookRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // For a sender entry the caller gives the type "S", and "addressType" goes out as "S",
    // unchanged.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("userAddressId"), m_addressBookId},
                                                    {QStringLiteral("addressType"), m_type},
                                                });
}
