/*
 * Hands out each outside service as a reference: the kit set in one process-wide table of
 * pointers, or else a local implementation built when first needed. Getters read the table on
 * every call, so a change takes effect at the next call, while a reference taken earlier still
 * points to the former kit. Setters and Scope change only the table; the local objects, with
 * whatever state they hold, live on until the process exits.
 */
#include "Kits.h"

#include "analytics/RecordingAnalytics.h"
#include "camera/LocalCamera.h"
#include "contacts/FileContactStore.h"
#include "location/HttpWebGeocoder.h"
#include "location/LocalLocationService.h"
#include "location/LocalMapSearchService.h"
#include "location/PositioningLocationService.h"
#include "photos/FolderPhotoLibrary.h"
#include "photos/LibraryPhotoPicker.h"
#include "push/LocalPushService.h"
#include "share/LocalMessageComposer.h"
#include "share/LocalWeChatShare.h"
#include "share/LocalWeiboShare.h"
#include "sound/LocalSoundPlayer.h"
#include "speech/LocalSpeechService.h"

#include <memory>

namespace platform {

namespace {

// The installed kit, or else the local implementation, made once on first
// use (from the environment where it reads settings there).
template <class Local, class T> T& orLocal(T* kit)
{
    // The local one is not built while a kit is installed, so a fake set early enough keeps it
    // from being made.
    if (kit)
        return *kit;
    // Each pair of Local and T has its own static, so going back to nullptr finds the same object
    // again, not a fresh one.
    static const std::unique_ptr<T> local = [] {
        // Chosen at compile time: a class with a static fromEnvironment() is made by it, any other
        // by its default constructor.
        if constexpr (requires { Local::fromEnvironment(); })
            return std::unique_ptr<T>(Local::fromEnvironment());
        else
            return std::unique_ptr<T>(std::make_unique<Local>());
    }();
    return *local;
}

} // namespace

Kits::Installed& Kits::installed()
{
    static Installed kits;
    return kits;
}

// Copies the pointers and clears none: kits installed before stay in force inside the scope until
// replaced.
Kits::Scope::Scope() : m_saved(installed()) {}

// Writes back the whole table, so nested scopes must end in reverse order. With one kit set before
// the scope and another inside it, the first is in force again afterwards and must still be alive.
Kits::Scope::~Scope()
{
    installed() = m_saved;
}

Analytics& Kits::analytics()
{
    return orLocal<RecordingAnalytics>(installed().analytics);
}

void Kits::setAnalytics(Analytics* kit)
{
    installed().analytics = kit;
}

PushService& Kits::push()
{
    return orLocal<LocalPushService>(installed().push);
}

void Kits::setPush(PushService* kit)
{
    installed().push = kit;
}

WeiboShare& Kits::weibo()
{
    return orLocal<LocalWeiboShare>(installed().weibo);
}

void Kits::setWeibo(WeiboShare* kit)
{
    installed().weibo = kit;
}

WeChatShare& Kits::weChat()
{
    return orLocal<LocalWeChatShare>(installed().weChat);
}

void Kits::setWeChat(WeChatShare* kit)
{
    installed().weChat = kit;
}

MessageComposer& Kits::messageComposer()
{
    return orLocal<LocalMessageComposer>(installed().messageComposer);
}

void Kits::setMessageComposer(MessageComposer* kit)
{
    installed().messageComposer = kit;
}

SpeechService& Kits::speech()
{
    return orLocal<LocalSpeechService>(installed().speech);
}

void Kits::setSpeech(SpeechService* kit)
{
    installed().speech = kit;
}

LocationService& Kits::location()
{
    return orLocal<PositioningLocationService>(installed().location);
}

void Kits::setLocation(LocationService* kit)
{
    installed().location = kit;
}

MapSearchService& Kits::mapSearch()
{
    return orLocal<LocalMapSearchService>(installed().mapSearch);
}

void Kits::setMapSearch(MapSearchService* kit)
{
    installed().mapSearch = kit;
}

WebGeocoder& Kits::webGeocoder()
{
    return orLocal<HttpWebGeocoder>(installed().webGeocoder);
}

void Kits::setWebGeocoder(WebGeocoder* kit)
{
    installed().webGeocoder = kit;
}

Camera& Kits::camera()
{
    return orLocal<LocalCamera>(installed().camera);
}

void Kits::setCamera(Camera* kit)
{
    installed().camera = kit;
}

PhotoLibrary& Kits::photoLibrary()
{
    return orLocal<FolderPhotoLibrary>(installed().photoLibrary);
}

void Kits::setPhotoLibrary(PhotoLibrary* kit)
{
    installed().photoLibrary = kit;
}

PhotoPicker& Kits::photoPicker()
{
    return orLocal<LibraryPhotoPicker>(installed().photoPicker);
}

void Kits::setPhotoPicker(PhotoPicker* kit)
{
    installed().photoPicker = kit;
}

SoundPlayer& Kits::sound()
{
    return orLocal<LocalSoundPlayer>(installed().sound);
}

void Kits::setSound(SoundPlayer* kit)
{
    installed().sound = kit;
}

ContactStore& Kits::contacts()
{
    return orLocal<FileContactStore>(installed().contacts);
}

void Kits::setContacts(ContactStore* kit)
{
    installed().contacts = kit;
}

} // namespace platform
