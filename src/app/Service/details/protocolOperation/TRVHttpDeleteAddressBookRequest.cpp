/*
 * Deletes one address-book entry and reports which one. The constructor keeps the member number
 * and entry id; onCreateJsonData sends both, and onCreateResultDict puts the id into the answer
 * from the request's own copy.
 */
#include "Service/details/protocolOperation/TRVHttpDeleteAddressBookRequest.h"

#include "Persistence/TRVPersistentManager.h"

#include <QStringList>

TRVHttpDeleteAddressBookRequest::TRVHttpDeleteAddressBookRequest(TRVHttpRequestDelegate* target,
                                                                 const QString& memberNo,
                                                                 const QString& addressBookId)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnDeleteAddressBook,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("qubix.deleteAddress")),
      m_memberNo(memberNo), m_addressBookId(addressBookId)
{
}

void TRVHttpDeleteAddressBookRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("userAddressId"), m_addressBookId},
                                                });
}

void TRVHttpDeleteAddressBookRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Wraps the single id in a list: "42" becomes ["42"], and a null id becomes an empty list. The
    // test is isNull, not isEmpty, so an empty but non-null id still yields a list of one empty
    // string.
    result.insert(QStringLiteral("ids"),
                  m_addressBookId.isNull() ? QStringList() : QStringList{m_addressBookId});
}
