#include "Shell/TRVShellRequests.h"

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

// The facade's families below are still being built: each operation names the
// facade operation it stands for and forwards to it once the facade offers it.

// TRVDataControllerManager::getSystemURL
void TRVFacadeShellRequests::getSystemURL() {}
// TRVDataControllerManager::checkVersion
void TRVFacadeShellRequests::checkVersion() {}
// TRVDataControllerManager::getIncrementAddresses
void TRVFacadeShellRequests::getIncrementAddresses() {}
// TRVDataControllerManager::getThreeInOneCities
void TRVFacadeShellRequests::getThreeInOneCities() {}
// TRVDataControllerManager::registDeviceWithData (TRVJPushInputUIData)
void TRVFacadeShellRequests::registDevice(const QString&) {}
// TRVDataControllerManager::getMessageListWithData (TRVMessageListInputUIData)
void TRVFacadeShellRequests::getMessageList(const QString&, const QString&, int) {}
// TRVDataControllerManager::getSenderAddressBookListWithData (TRVAddressBookListInputUIData)
void TRVFacadeShellRequests::getSenderAddressBookList(const QString&, const QString&) {}
// TRVDataControllerManager::getReciverAddressBookListWithData (TRVAddressBookListInputUIData)
void TRVFacadeShellRequests::getReciverAddressBookList(const QString&, const QString&) {}
// TRVDataControllerManager::getReceiveWaybillListWithData (TRVReceiveWaybillListInputUIData)
void TRVFacadeShellRequests::getReceiveWaybillList(const QString&, const QString&, bool) {}
// TRVDataControllerManager::getSendWaybillListWithData (TRVSendWaybillListInputUIData)
void TRVFacadeShellRequests::getSendWaybillList(const QString&, const QString&, bool) {}
// TRVDataControllerManager::markNotificationAsReadWithData (TRVNotificationMarkInputUIData)
void TRVFacadeShellRequests::markNotificationAsRead(const QString&, const QString&) {}
