/*
 * Binds the generic member-list page request to the orders call: the base class receives the reply
 * handler, the method name, the page arguments and "status" as the field name for the list code,
 * so nothing is overridden here.
 */
#include "Service/details/protocolOperation/TRVHttpGetOrdersRequest.h"

TRVHttpGetOrdersRequest::TRVHttpGetOrdersRequest(TRVHttpRequestDelegate* target, const QString& memberNo,
                                                 const QString& pageNo, const QString& pageSize,
                                                 const QString& type)
    : TRVHttpMemberListPageRequest(target, &TRVHttpRequestDelegate::TRVHttpService_OnGetOrders,
                                   QStringLiteral("order.getOrders"), memberNo, pageNo, pageSize, type,
                                   QStringLiteral("status"))
{
}
