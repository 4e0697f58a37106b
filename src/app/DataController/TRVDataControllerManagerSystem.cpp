// The system family: the URL table, pictures by URL, the share link, the
// server time, the version check, push registration, welcome images, feedback.
#include "DataController/TRVDataControllerManager.h"

#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVLanxShareOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVServerTimeOutputUIData.h"
#include "DataController/Common/DataModel/UI/TRVSystemURLListOutputUIData.h"
#include "DataController/Common/TRVCommonDataController.h"
#include "DataController/Push/DataModel/UI/TRVJPushInputUIData.h"
#include "DataController/Push/TRVJPushDataController.h"
#include "DataController/Setting/DataModel/UI/TRVAdviceInputUIData.h"
#include "DataController/Setting/TRVSettingDataController.h"
#include "DataController/Welcome/DataModel/UI/TRVWelcomeOutputUIData.h"
#include "DataController/Welcome/TRVWelcomeDataController.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"

using Listener = TRVDataControllerInterface;

// Needs no input, so unlike the requests that take a data pointer it has no case in which the
// service is not called.
TRVAnswerTicket TRVDataControllerManager::getSystemURL()
{
    const TRVAnswerTicket::Issuing issuing;
    service().getSystemUrl();
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getLanxShareURL()
{
    const TRVAnswerTicket::Issuing issuing;
    const TRVPersistentManager& store = TRVPersistentManager::getInstance();
    // The local name hides the facade's own memberNo(), which returns a plain text. The optional
    // from the store is needed here, to tell a number that is missing from one that is merely
    // empty.
    const std::optional<QString> memberNo = store.m_userID();
    const std::optional<QString> userName = store.m_userName();
    // Both optionals are dereferenced below, so this test must stay ahead of the call. With either
    // one missing no link is asked for and only the ticket comes back.
    if (!memberNo || !userName)
        return issuing.ticket();
    // An empty text or a missing nickname goes on, for the service manager to refuse.
    service().getLanxShareUrlWithMemberNo(*memberNo, *userName, store.m_nickName().value_or(QLatin1String("")));
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getServerTime()
{
    const TRVAnswerTicket::Issuing issuing;
    service().requestServerTime();
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::checkVersion()
{
    const TRVAnswerTicket::Issuing issuing;
    service().checkVersion();
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::registDeviceWithData(const TRVJPushInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    // Null input skips the upload; the registration ID itself is not examined here.
    if (data)
        service().uploadJPushID(data->registrationID());
    return issuing.ticket();
}

TRVAnswerTicket TRVDataControllerManager::getWelcomeImages()
{
    const TRVAnswerTicket::Issuing issuing;
    // The code is read from the store at the moment of the request, so images stored since an
    // earlier call are reflected in it.
    service().getWelcomeImagesWithCode(TRVPersistentManager::getInstance().welcomeImagesMaxCode());
    return issuing.ticket();
}

// Sends what the user typed, together with the type. The name and mobile come from the form, not
// from the stored member, so feedback works without a login.
TRVAnswerTicket TRVDataControllerManager::giveAdviceWithData(const TRVAdviceInputUIData* data)
{
    const TRVAnswerTicket::Issuing issuing;
    if (data)
        service().giveAdviceWithContext(data->context(), data->name(), data->mobile(), data->type());
    return issuing.ticket();
}

// Returns no ticket, unlike the other requests: the answer repeats the URL, and that is how a
// listener tells its own picture from those asked for by others.
void TRVDataControllerManager::getImageWithURL(const QString& url) { service().requestImageWithURL(url); }

// Pictures are not answers of the server: nothing to convert, no expired login.
void TRVDataControllerManager::TRVHttpService_OnRecieveImage(const QString& url, const QString& path)
{
    // The event has two arguments and no record, so it goes through broadcast with a lambda, not
    // through send. The lambda holds references to the parameters and may run only before this
    // method returns.
    broadcast([&url, &path](TRVDataControllerInterface* listener) {
        listener->TRVDataController_GetImageDidFinishedWithURL(url, path);
    });
}

// The refreshed table is stored before anyone hears of it. The refresh runs at
// start-up, before anyone could log in again: no expired-login broadcast.
void TRVDataControllerManager::TRVHttpService_OnGetSystemUrl(const platform::Error& error, const QVariantMap& result)
{
    // This method has no storing step of its own; that belongs to the conversion, which therefore
    // has to stay ahead of the send below.
    const TRVSystemURLListOutputUIData urls = TRVCommonDataController().systemURLListWithDictionary(result, error);
    // Listeners get the address of a local object, valid only during this call. They have to copy
    // what they want to keep.
    send(&Listener::TRVDataController_GetSystemURLDidFinished, &urls);
}

// Unlike the URL table above, this answer goes through broadcastAnswer, since the link is asked
// for on behalf of a member whose login may have expired.
void TRVDataControllerManager::TRVHttpService_OnGetLanxShareUrl(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetLanxShareURLDidFinished,
                    TRVCommonDataController().LanxShareUrlWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnGetServerTime(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetServerTimeDidFinished,
                    TRVCommonDataController().serverTimeDataWithDictionary(result, error));
}

// The handler only passes the converted result on; what to do about a newer version is left to the
// listeners.
void TRVDataControllerManager::TRVHttpService_OnCheckVersion(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_CheckVersionDidFinished,
                    TRVCommonDataController().checkVersionDataWithDictionary(result, error));
}

// Answers registDeviceWithData through the push family's own controller; a failed upload is
// announced like a successful one and is not repeated here.
void TRVDataControllerManager::TRVHttpService_OnUploadJPushID(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_RegistDeviceDidFinished,
                    TRVJPushDataController().registDeviceWithDictionary(result, error));
}

// Nothing is stored by this method itself, while the next getWelcomeImages asks the store again
// for its highest code.
void TRVDataControllerManager::TRVHttpService_OnGetWelcomeImage(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GetWelcomeImagesDidFinished,
                    TRVWelcomeDataController().welcomeImagesWithDictionary(result, error));
}

void TRVDataControllerManager::TRVHttpService_OnReceiveAdvice(const platform::Error& error, const QVariantMap& result)
{
    broadcastAnswer(&Listener::TRVDataController_GiveAdviceDidFinished,
                    TRVSettingDataController().adviceDataWithDictionary(result, error));
}
