/*
 * Ties the shared route page to the private detail query: sendQuery returns the ticket of the
 * request, and the callback passes the answer to the base.
 */
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

TRVWaybillDetailViewController_OS::TRVWaybillDetailViewController_OS(const QString& waybillID, QObject* parent)
    : TRVWaybillRouteViewController(waybillID, 1, {FailureAlertTag, 152, true, false}, parent)
{
}

TRVAnswerTicket TRVWaybillDetailViewController_OS::sendQuery()
{
    return askPrivateDetail();
}

void TRVWaybillDetailViewController_OS::TRVDataController_GetWaybillPrivateDetailDidFinished(const TRVOutputUIData* data)
{
    takePrivateDetail(data);
}
