/*
 * Turns the shell's requests into calls on the data controller manager. shared() chooses who
 * answers: the object setShared() installed, otherwise a facade-backed default built on first use.
 * Methods with arguments pack them into an input object on the stack and pass its address; the
 * others forward directly. Only checkVersion() returns something, its ticket, so a caller of the
 * other methods learns nothing here about success or failure.
 */
#include "Shell/TRVShellRequests.h"

#include "DataController/Address/DataModel/UI/TRVAddressBookInputUIData.h"
#include "DataController/Message/DataModel/UI/TRVMessageInputUIData.h"
#include "DataController/Push/DataModel/UI/TRVJPushInputUIData.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Waybill/DataModel/UI/TRVWaybillListInputUIData.h"

namespace {
// Returns a reference to the pointer itself, so that setShared() writes the same slot shared()
// reads. As a function-local static it is ready whenever the first caller comes, even during
// static initialisation.
TRVShellRequests*& installed()
{
    static TRVShellRequests* requests = nullptr;
    return requests;
}
} // namespace

TRVShellRequests& TRVShellRequests::shared()
{
    // Looked up on every call, so a replacement takes effect at the next shared(); a reference
    // fetched earlier still names the former object.
    if (installed())
        return *installed();
    static TRVFacadeShellRequests requestsFacade;
    return requestsFacade;
}

void TRVShellRequests::setShared(TRVShellRequests* requests)
{
    // Only the pointer is kept: the caller owns the object and must keep it alive until another
    // pointer or nullptr takes its place.
    installed() = requests;
}

namespace {
TRVDataControllerManager& requestsFacade()
{
    return TRVDataControllerManager::getInstance();
}
} // namespace

void TRVFacadeShellRequests::getSystemURL()
{
    requestsFacade().getSystemURL();
}

TRVAnswerTicket TRVFacadeShellRequests::checkVersion()
{
    return requestsFacade().checkVersion();
}

void TRVFacadeShellRequests::registDevice(const QString& registrationID)
{
    // The input object ends with this method, so its address is good only during the facade call;
    // the same holds for the list and mark requests below.
    TRVJPushInputUIData data;
    data.setRegistrationID(registrationID);
    requestsFacade().registDeviceWithData(&data);
}

void TRVFacadeShellRequests::getIncrementAddresses()
{
    requestsFacade().getIncrementAddresses();
}

void TRVFacadeShellRequests::getThreeInOneCities()
{
    requestsFacade().getThreeInOneCities();
}

void TRVFacadeShellRequests::getMessageList(const QString& pageNumber, const QString& pageSize, int messageType)
{
    TRVMessageListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    data.setMessageType(messageType);
    requestsFacade().getMessageListWithData(&data);
}

void TRVFacadeShellRequests::getSenderAddressBookList(const QString& pageNumber, const QString& pageSize)
{
    TRVAddressBookListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    requestsFacade().getSenderAddressBookListWithData(&data);
}

void TRVFacadeShellRequests::getReciverAddressBookList(const QString& pageNumber, const QString& pageSize)
{
    TRVAddressBookListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    requestsFacade().getReciverAddressBookListWithData(&data);
}

void TRVFacadeShellRequests::getReceiveWaybillList(const QString& pageNumber, const QString& pageSize, bool isDelivered)
{
    TRVReceiveWaybillListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    data.setIsDelivered(isDelivered);
    requestsFacade().getReceiveWaybillListWithData(&data);
}

void TRVFacadeShellRequests::getSendWaybillList(const QString& pageNumber, const QString& pageSize, bool isDelivered)
{
    TRVSendWaybillListInputUIData data;
    data.setPageNumber(pageNumber);
    data.setPageSize(pageSize);
    data.setIsDelivered(isDelivered);
    requestsFacade().getSendWaybillListWithData(&data);
}

void TRVFacadeShellRequests::markNotificationAsRead(const QString& bizID, const QString& notificationType)
{
    TRVNotificationMarkInputUIData data;
    data.setBizID(bizID);
    data.setNotificationType(notificationType);
    requestsFacade().markNotificationAsReadWithData(&data);
}
