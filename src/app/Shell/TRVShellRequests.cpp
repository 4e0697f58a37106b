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

void TRVFacadeShellRequests::getIncrementAddresses()
{
    facade().getIncrementAddresses();
}

void TRVFacadeShellRequests::getThreeInOneCities()
{
    facade().getThreeInOneCities();
}

void TRVFacadeShellRequests::getMessageList(const QString& pageNumber, const QString& pageSize, int messageType)
{
    TRVMessageListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    data.setMessageType(messageType);
    facade().getMessageListWithData(&data);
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
}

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
}

void TRVFacadeShellRequests::markNotificationAsRead(const QString& bizID, const QString& notificationType)
{
    TRVNotificationMarkInputUIData data;
    data.setBizID(bizID);
    data.setNotificationType(notificationType);
    facade().markNotificationAsReadWithData(&data);
}
