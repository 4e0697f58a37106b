/*
 * Runs the shared route page on the public detail query: sendQuery asks for the page's waybill
 * number and returns the ticket, and the finished callback repacks the record as the RouteAnswer
 * the base class takes.
 */
#include "UI/HKMCTW/Home/SearchWaybill/TRVSearchWaybillDetailViewController_HMT.h"

#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillRouteDetailOutputUIData.h"

// The short form marks the page as opened for anyone, so memberHold reports nothing; a page opened
// from a member's list needs the other constructor.
TRVSearchWaybillDetailViewController_HMT::TRVSearchWaybillDetailViewController_HMT(const QString& waybillID,
                                                                                   QObject* parent)
    : TRVSearchWaybillDetailViewController_HMT(waybillID, Opened::ForAnyone, parent)
{
}

TRVSearchWaybillDetailViewController_HMT::TRVSearchWaybillDetailViewController_HMT(const QString& waybillID,
                                                                                   Opened opened, QObject* parent)
    : TRVWaybillRouteViewController(waybillID, 0, {FailureAlertTag, AnsweredWaybillViewHeight, false, false}, parent),
      m_opened(opened)
{
}

TRVAnswerTicket TRVSearchWaybillDetailViewController_HMT::sendQuery()
{
    TRVWaybillRouteDetailInputUIData input;
    input.setWaybillID(waybillID());
    return DCManager().searchWaybillDetailWithData(&input);
}

void TRVSearchWaybillDetailViewController_HMT::TRVDataController_SearchWaybillDetailDidFinished(const TRVOutputUIData* data)
{
    // Without a usable record the base still receives the raw data, with a null route in place of
    // an answer.
    const auto* answer = recordAs<TRVWaybillRouteDetailOutputUIData>(data);
    RouteAnswer route;
    if (answer)
        route = {answer->waybillID(), answer->waybillStatus(), answer->router(), answer->askedWaybillID()};
    takeRouteAnswer(data, answer ? &route : nullptr);
}
