/*
 * Builds the request for an order's terminal picture from the member number and the order number.
 */
#include "Service/details/protocolOperation/TRVHttpGetImageFromTerminalRequest.h"

#include "Persistence/TRVPersistentManager.h"

TRVHttpGetImageFromTerminalRequest::TRVHttpGetImageFromTerminalRequest(TRVHttpRequestDelegate* target,
                                                                       const QString& memberNo,
                                                                       const QString& orderNo)
    : TRVHttpRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetImageFromTerminal,
                     TRVPersistentManager::getInstance().QUBIXUrl(),
                     QStringLiteral("order.selfTerminalsPrint")),
      m_memberNo(memberNo), m_orderNo(orderNo)
{
}

// Extends the base class's body with one nested map holding both numbers. They are sent unchecked,
// so an empty order number still produces a request with the "orderNo" key.
void TRVHttpGetImageFromTerminalRequest::onCreateJsonData(QVariantMap& json)
{
    TRVHttpRequest::onCreateJsonData(json);
    json.insert(QStringLiteral("requstParams"),
                QVariantMap{{QStringLiteral("memNo"), m_memberNo}, {QStringLiteral("orderNo"), m_orderNo}});
}
