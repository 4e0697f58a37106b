// The waybill family: a shipment's documents, the electronic stub, the
// barcode and the self-service terminal's print of an order.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Waybill/DataModel/UI/TRVSelfTerminalsPrintDetailOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillBarcodeOutputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillDocumentInputUIData.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillEStubsOutputUIData.h"
#include "DataController/Waybill/TRVWaybillDataController.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

// Asks the service for a waybill's electronic stub, its barcode or the terminal print of an order,
// and passes the answers on to the listeners. A request method returns a ticket only; the data
// arrives through the TRVHttpService_ handler that follows it. There a temporary
// TRVWaybillDataController turns the dictionary and the error into one output object, which is
// broadcast. No handler tests the error itself, so a failure reaches the same listener callback as
// a success.
TRVAnswerTicket TRVDataControllerManager::getWaybillEStubsWithData(const TRVWaybillEStubsInputUIData* data)
{
    // Created before the null check, so that the early return has a ticket to give back as well.
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    service().getElectronicStubWithMemberNo(memberNo(), data->waybillID());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetElectronicStub(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillEStubsDidFinished,
                    TRVWaybillDataController().waybillEStubsDataWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::getWaybillBarcodeWithData(const TRVWaybillBarcodeInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (!data)
        return issuing.ticket();
    service().getWaybillBarcodeWithMemberNo(memberNo(), data->waybillID());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillBarcode(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillBarcodeDidFinished,
                    TRVWaybillDataController().waybillBarcodeWithDictionary(result, error));
}

TRVAnswerTicket TRVDataControllerManager::getSelfTerminalsPrintDetailWithData(const TRVSelfTerminalsPrintDetailInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // An empty order ID is treated like null data: the caller gets its ticket, but no request goes
    // out.
    if (!data || data->orderID().isEmpty())
        return issuing.ticket();
    service().getImageFromTerminalWithMemberNo(memberNo(), data->orderID());
    return issuing.ticket();
}

void TRVDataControllerManager::TRVHttpService_OnGetImageFromTerminal(const platform::Error& error,
                                                                     const QVariantMap& result)
{
    // What the service calls an image from the terminal is known to listeners as the print detail.
    broadcastAnswer(&Listener::TRVDataController_GetSelfTerminalsPrintDetailDidFinished,
                    TRVWaybillDataController().selfTerminalsPrintDetailWithDictionary(result, error));
}
