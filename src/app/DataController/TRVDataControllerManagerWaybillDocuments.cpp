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

void TRVDataControllerManager::getWaybillEStubsWithData(const TRVWaybillEStubsInputUIData* data)
{
    if (!data)
        return;
    service().getElectronicStubWithMemberNo(memberNo(), data->waybillID());
}

void TRVDataControllerManager::TRVHttpService_OnGetElectronicStub(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillEStubsDidFinished,
                    TRVWaybillDataController().waybillEStubsDataWithDictionary(result, error));
}

void TRVDataControllerManager::getWaybillBarcodeWithData(const TRVWaybillBarcodeInputUIData* data)
{
    if (!data)
        return;
    service().getWaybillBarcodeWithMemberNo(memberNo(), data->waybillID());
}

void TRVDataControllerManager::TRVHttpService_OnGetWaybillBarcode(const platform::Error& error,
                                                                  const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWaybillBarcodeDidFinished,
                    TRVWaybillDataController().waybillBarcodeWithDictionary(result, error));
}

void TRVDataControllerManager::getSelfTerminalsPrintDetailWithData(const TRVSelfTerminalsPrintDetailInputUIData* data)
{
    if (!data || data->orderID().isEmpty())
        return;
    service().getImageFromTerminalWithMemberNo(memberNo(), data->orderID());
}

void TRVDataControllerManager::TRVHttpService_OnGetImageFromTerminal(const platform::Error& error,
                                                                     const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetSelfTerminalsPrintDetailDidFinished,
                    TRVWaybillDataController().selfTerminalsPrintDetailWithDictionary(result, error));
}
