/*
 * Checks which implementation the registry of kits hands out, and that whatever a test installs
 * there is taken out again. The registry is shared by the whole process, so a kit left behind
 * would reach the tests that follow. The first test looks at the defaults by type; the others
 * compare addresses before, during and after a replacement.
 */
#include "Kits.h"
#include "Scheduler.h"
#include "TestSupport.h"
#include "analytics/RecordingAnalytics.h"
#include "camera/LocalCamera.h"
#include "contacts/FileContactStore.h"
#include "fakes/FakeKits.h"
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
#include "speech/SpeechRecognizer.h"

#include <gtest/gtest.h>

using namespace platform;

// Holds only while nothing is installed, so it also depends on the other tests putting the
// registry back. A cast to the wrong class gives null, which names the kit that is not the
// default.
TEST(Kits, ServesTheLocalImplementationsUntilSomethingIsInstalled)
{
    EXPECT_NE(dynamic_cast<RecordingAnalytics*>(&Kits::analytics()), nullptr);
    EXPECT_NE(dynamic_cast<LocalPushService*>(&Kits::push()), nullptr);
    EXPECT_NE(dynamic_cast<LocalWeiboShare*>(&Kits::weibo()), nullptr);
    EXPECT_NE(dynamic_cast<LocalWeChatShare*>(&Kits::weChat()), nullptr);
    EXPECT_NE(dynamic_cast<LocalMessageComposer*>(&Kits::messageComposer()), nullptr);
    EXPECT_NE(dynamic_cast<LocalSpeechService*>(&Kits::speech()), nullptr);
    // Measured where the desktop has a source, else the local fixed point.
    EXPECT_TRUE(dynamic_cast<PositioningLocationService*>(&Kits::location()) ||
                dynamic_cast<LocalLocationService*>(&Kits::location()));
    EXPECT_NE(dynamic_cast<LocalMapSearchService*>(&Kits::mapSearch()), nullptr);
    EXPECT_NE(dynamic_cast<HttpWebGeocoder*>(&Kits::webGeocoder()), nullptr);
    EXPECT_NE(dynamic_cast<LocalCamera*>(&Kits::camera()), nullptr);
    EXPECT_NE(dynamic_cast<FolderPhotoLibrary*>(&Kits::photoLibrary()), nullptr);
    EXPECT_NE(dynamic_cast<FileContactStore*>(&Kits::contacts()), nullptr);
    EXPECT_NE(dynamic_cast<LibraryPhotoPicker*>(&Kits::photoPicker()), nullptr);
    EXPECT_NE(dynamic_cast<LocalSoundPlayer*>(&Kits::sound()), nullptr);
    EXPECT_EQ(&Kits::speech(), &Kits::speech()); // made once
}

namespace {

// Every kit as the application reaches it, as plain addresses of the interfaces.
std::vector<const void*> currentKits()
{
    // The order is part of the contract: the list of fakes below is compared with this one
    // position by position. A new kit has to be added to both, at the same place.
    return {&Kits::analytics(), &Kits::push(),     &Kits::weibo(),       &Kits::weChat(),
            &Kits::messageComposer(), &Kits::speech(), &Kits::location(), &Kits::mapSearch(),
            &Kits::webGeocoder(), &Kits::camera(), &Kits::photoLibrary(), &Kits::contacts(),
            &Kits::photoPicker(), &Kits::sound()};
}

} // namespace

TEST(Kits, FakeKitsReplaceEveryKitAndPutThemBack)
{
    // Taken outside the block, so it can be compared again after the fakes are destroyed.
    const std::vector<const void*> before = currentKits();
    {
        fakes::FakeKits kits;
        // The casts matter: a base class may sit at another address than the whole object, and the
        // registry's references are to the interfaces.
        const std::vector<const void*> fakes{
            static_cast<Analytics*>(&kits.analytics),       static_cast<PushService*>(&kits.push),
            static_cast<WeiboShare*>(&kits.weibo),          static_cast<WeChatShare*>(&kits.weChat),
            static_cast<MessageComposer*>(&kits.messageComposer), static_cast<SpeechService*>(&kits.speech),
            static_cast<LocationService*>(&kits.location),  static_cast<MapSearchService*>(&kits.mapSearch),
            static_cast<WebGeocoder*>(&kits.webGeocoder),   static_cast<Camera*>(&kits.camera),
            static_cast<PhotoLibrary*>(&kits.photoLibrary), static_cast<ContactStore*>(&kits.contacts),
            static_cast<PhotoPicker*>(&kits.photoPicker),   static_cast<SoundPlayer*>(&kits.sound)};
        EXPECT_EQ(currentKits(), fakes);

        // A screen's way through the registry reaches the test's fake.
        std::unique_ptr<SpeechRecognizer> recognizer = Kits::speech().createRecognizer();
        EXPECT_EQ(kits.speech.lastRecognizer(), recognizer.get());
    }
    EXPECT_EQ(currentKits(), before);
}

// Nests two scopes, each of which must give back what was installed when it began, be that a fake
// or the local kit.
TEST(Kits, AScopeRestoresWhatWasInstalledBefore)
{
    Analytics& local = Kits::analytics();
    // Declared before the scopes, so both fakes outlive the time they are installed.
    fakes::FakeAnalytics outer;
    fakes::FakeAnalytics inner;
    {
        Kits::Scope outerScope;
        Kits::setAnalytics(&outer);
        {
            Kits::Scope innerScope;
            Kits::setAnalytics(&inner);
            Kits::analytics().event(QStringLiteral("inner"));
        }
        Kits::analytics().event(QStringLiteral("outer"));
        // Null brings back the local kit. The inner fake is then installed again, so the outer
        // scope has something to undo when it ends.
        Kits::setAnalytics(nullptr);
        EXPECT_EQ(&Kits::analytics(), &local);
        Kits::setAnalytics(&inner);
    }
    EXPECT_EQ(&Kits::analytics(), &local);
    // One record each shows that every event went to the kit installed at that moment, and that
    // the outer fake was back once the inner scope ended.
    ASSERT_EQ(inner.records().size(), 1);
    ASSERT_EQ(outer.records().size(), 1);
    EXPECT_EQ(outer.records().first().name, QStringLiteral("outer"));
}
