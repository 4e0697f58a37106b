#include "Shell/TRVShellRequests.h"

#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"

#include "DataController/Message/DataModel/UI/TRVMessageInputUIData.h"
#include "DataController/Push/DataModel/UI/TRVJPushInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillListInputUIData.h"

namespace {
TRVShellRequests*& installed()
{
    static TRVShellRequests* requests = nullptr;
    return requests;
}
} // namespace

TRVShellRequests& TRVShellRequests::shared()
{
    if (installed())
        return *installed();
    static TRVFacadeShellRequests facade;
    return facade;
}

void TRVShellRequests::setShared(TRVShellRequests* requests)
{
    installed() = requests;
}

namespace {
TRVDataControllerManager& facade()
{
    return TRVDataControllerManager::getInstance();
}
} // namespace

void TRVFacadeShellRequests::getSystemURL()
{
    facade().getSystemURL();
}

void TRVFacadeShellRequests::checkVersion()
{
    facade().checkVersion();
}

void TRVFacadeShellRequests::registDevice(const QString& registrationID)
{
    TRVJPushInputUIData data;
    data.setRegistrationID(registrationID);
    facade().registDeviceWithData(&data);
}

// The facade's shipment and member families are still being built: each
// operation below names the facade operation it stands for and forwards to it
// once the facade offers it.

// TRVDataControllerManager::getMessageListWithData (TRVMessageListInputUIData)
void TRVFacadeShellRequests::getMessageList(const QString&, const QString&, int) {}

// TRVDataControllerManager::getIncrementAddresses
void TRVFacadeShellRequests::getIncrementAddresses() {}
// TRVDataControllerManager::getThreeInOneCities
void TRVFacadeShellRequests::getThreeInOneCities() {}
// TRVDataControllerManager::getSenderAddressBookListWithData (TRVAddressBookListInputUIData)
void TRVFacadeShellRequests::getSenderAddressBookList(const QString&, const QString&) {}
// TRVDataControllerManager::getReciverAddressBookListWithData (TRVAddressBookListInputUIData)
void TRVFacadeShellRequests::getReciverAddressBookList(const QString&, const QString&) {}
// TRVDataControllerManager::markNotificationAsReadWithData (TRVNotificationMarkInputUIData)
void TRVFacadeShellRequests::markNotificationAsRead(const QString&, const QString&) {}

// --- Waybill lists: the start-up fetch of the delivered first pages.

void TRVFacadeShellRequests::getReceiveWaybillList(const QString& pageNumber, const QString& pageSize, bool isDelivered)
{
    TRVReceiveWaybillListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    data.setIsDelivered(isDelivered);
    facade().getReceiveWaybillListWithData(&data);
}

void TRVFacadeShellRequests::getSendWaybillList(const QString& pageNumber, const QString& pageSize, bool isDelivered)
{
    TRVSendWaybillListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    data.setIsDelivered(isDelivered);
    facade().getSendWaybillListWithData(&data);

// TRVDataControllerManager::getReceiveWaybillListWithData (TRVReceiveWaybillListInputUIData)
void TRVFacadeShellRequests::getReceiveWaybillList(const QString&, const QString&, bool) {}
// TRVDataControllerManager::getSendWaybillListWithData (TRVSendWaybillListInputUIData)
void TRVFacadeShellRequests::getSendWaybillList(const QString&, const QString&, bool) {}
// TRVDataControllerManager::markNotificationAsReadWithData (TRVNotificationMarkInputUIData)
void TRVFacadeShellRequests::markNotificationAsRead(const QString&, const QString&) {}

// --- Region and address book

void TRVFacadeShellRequests::getIncrementAddresses()
{
    facade().getIncrementAddresses();
}

void TRVFacadeShellRequests::getThreeInOneCities()
{
    facade().getThreeInOneCities();
}

void TRVFacadeShellRequests::getSenderAddressBookList(const QString& pageNumber, const QString& pageSize)
{
    TRVAddressBookListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    facade().getSenderAddressBookListWithData(&data);
}

void TRVFacadeShellRequests::getReciverAddressBookList(const QString& pageNumber, const QString& pageSize)
{
    TRVAddressBookListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    facade().getReciverAddressBookListWithData(&data);


// --- Messages

void TRVFacadeShellRequests::getMessageList(const QString& pageNumber, const QString& pageSize, int messageType)
{
    TRVMessageListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    data.setMessageType(messageType);
    facade().getMessageListWithData(&data);
}

void TRVFacadeShellRequests::markNotificationAsRead(const QString& bizID, const QString& notificationType)
{
    TRVNotificationMarkInputUIData data;
    data.setBizID(bizID);
    data.setNotificationType(notificationType);
    facade().markNotificationAsReadWithData(&data);
}
