/*
 * Fetches one page of a member's address book through qubix.addressPage. The book type is used
 * twice: onCreateJsonData sends it with the query, and onCreateResultDict puts it into the result,
 * so that a receiver can tell which book the page belongs to.
 */
#include "Service/details/protocolOperation/TRVHttpQueryAddressBookRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpQueryAddressBookRequest::TRVHttpQueryAddressBookRequest(TRVHttpRequestDelegate* target,
                                                               const QString& memberNo,
                                                               const QString& currentPage,
                                                               const QString& pageSize, const QString& type)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetAddressBook,
                     TRVPersistentManager::getInstance().QUBIXUrl(), QStringLiteral("qubix.addressPage")),
      m_memberNo(memberNo), m_currentPage(currentPage), m_pageSize(pageSize), m_type(type)
{
}

void TRVHttpQueryAddressBookRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    // The type is sent as addressType, though the result calls it type. Page and size are strings
    // and are not checked here.
    json.insert(QStringLiteral("requstParams"), QVariantMap{
                                                    {QStringLiteral("memNo"), m_memberNo},
                                                    {QStringLiteral("addressType"), m_type},
                                                    {QStringLiteral("currentPage"), m_currentPage},
                                                    {QStringLiteral("pageSize"), m_pageSize},
                                                });
}

void TRVHttpQueryAddressBookRequest::onCreateResultDict(QVariantMap& result)
{
    TRVHttpRequest::onCreateResultDict(result);
    // Added after the base call, so this value replaces any type the base may have stored. A query
    // for "R" gives type "R" in the result.
    result.insert(QStringLiteral("type"), m_type);
}
