#include "Shell/TRVShellRequests.h"

#include "DataController/Message/DataModel/UI/TRVMessageInputUIData.h"
#include "DataController/Push/DataModel/UI/TRVJPushInputUIData.h"
#include "DataController/TRVDataControllerManager.h"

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

// TRVDataControllerManager::getIncrementAddresses
void TRVFacadeShellRequests::getIncrementAddresses() {}
// TRVDataControllerManager::getThreeInOneCities
void TRVFacadeShellRequests::getThreeInOneCities() {}
// TRVDataControllerManager::getSenderAddressBookListWithData (TRVAddressBookListInputUIData)
void TRVFacadeShellRequests::getSenderAddressBookList(const QString&, const QString&) {}
// TRVDataControllerManager::getReciverAddressBookListWithData (TRVAddressBookListInputUIData)
void TRVFacadeShellRequests::getReciverAddressBookList(const QString&, const QString&) {}
// TRVDataControllerManager::getReceiveWaybillListWithData (TRVReceiveWaybillListInputUIData)
void TRVFacadeShellRequests::getReceiveWaybillList(const QString&, const QString&, bool) {}
// TRVDataControllerManager::getSendWaybillListWithData (TRVSendWaybillListInputUIData)
void TRVFacadeShellRequests::getSendWaybillList(const QString&, const QString&, bool) {}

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
