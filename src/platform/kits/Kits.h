#pragma once

namespace platform {

class Analytics;
class Camera;
class ContactStore;
class LocationService;
class MapSearchService;
class MessageComposer;
class PhotoLibrary;
class PhotoPicker;
class PushService;
class SoundPlayer;
class SpeechService;
class WeChatShare;
class WebGeocoder;
class WeiboShare;

// The one place where the application reaches the phone's outside services.
// Each kit is an interface; until something is installed, the local
// implementation (made on first use, from the environment) serves. Tests
// install fakes for the lifetime of a Kits::Scope, which puts back whatever
// was installed before, so no test leaks its kits into the next.
class Kits
{
public:
    Kits() = delete;

    static Analytics& analytics();
    // Not owned; nullptr goes back to the local implementation.
    static void setAnalytics(Analytics* kit);
    static PushService& push();
    static void setPush(PushService* kit);
    static WeiboShare& weibo();
    static void setWeibo(WeiboShare* kit);
    static WeChatShare& weChat();
    static void setWeChat(WeChatShare* kit);
    static MessageComposer& messageComposer();
    static void setMessageComposer(MessageComposer* kit);
    static SpeechService& speech();
    static void setSpeech(SpeechService* kit);
    static LocationService& location();
    static void setLocation(LocationService* kit);
    static MapSearchService& mapSearch();
    static void setMapSearch(MapSearchService* kit);
    static WebGeocoder& webGeocoder();
    static void setWebGeocoder(WebGeocoder* kit);
    static Camera& camera();
    static void setCamera(Camera* kit);
    static PhotoLibrary& photoLibrary();
    static void setPhotoLibrary(PhotoLibrary* kit);
    static PhotoPicker& photoPicker();
    static void setPhotoPicker(PhotoPicker* kit);
    static SoundPlayer& sound();
    static void setSound(SoundPlayer* kit);
    static ContactStore& contacts();
    static void setContacts(ContactStore* kit);

    // What is installed (nullptr: the local implementation).
    struct Installed
    {
        Analytics* analytics = nullptr;
        PushService* push = nullptr;
        WeiboShare* weibo = nullptr;
        WeChatShare* weChat = nullptr;
        MessageComposer* messageComposer = nullptr;
        SpeechService* speech = nullptr;
        LocationService* location = nullptr;
        MapSearchService* mapSearch = nullptr;
        WebGeocoder* webGeocoder = nullptr;
        Camera* camera = nullptr;
        PhotoLibrary* photoLibrary = nullptr;
        PhotoPicker* photoPicker = nullptr;
        SoundPlayer* sound = nullptr;
        ContactStore* contacts = nullptr;
    };

    // Restores every kit, when it ends, to what was installed when it began.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Installed m_saved;
    };

private:
    static Installed& installed();
};

} // namespace platform
