#pragma once

#include "Kits.h"
#include "fakes/FakeAnalytics.h"
#include "fakes/FakeCamera.h"
#include "fakes/FakeContactStore.h"
#include "fakes/FakeLocationService.h"
#include "fakes/FakeMapSearchService.h"
#include "fakes/FakeMessageComposer.h"
#include "fakes/FakePhotoLibrary.h"
#include "fakes/FakePhotoPicker.h"
#include "fakes/FakePushService.h"
#include "fakes/FakeSoundPlayer.h"
#include "fakes/FakeSpeechService.h"
#include "fakes/FakeWeChatShare.h"
#include "fakes/FakeWebGeocoder.h"
#include "fakes/FakeWeiboShare.h"

namespace platform::fakes {

// Every kit replaced by its fake for the lifetime of this object: a screen
// test makes one, drives the fakes, and the kits are back as they were after.
//   fakes::FakeKits kits;
//   kits.speech.lastRecognizer()->hear("612345678901");
class FakeKits
{
public:
    FakeKits();
    FakeKits(const FakeKits&) = delete;
    FakeKits& operator=(const FakeKits&) = delete;

    FakeAnalytics analytics;
    FakePushService push;
    FakeWeiboShare weibo;
    FakeWeChatShare weChat;
    FakeMessageComposer messageComposer;
    FakeSpeechService speech;
    FakeLocationService location;
    FakeMapSearchService mapSearch;
    FakeWebGeocoder webGeocoder;
    FakeCamera camera;
    FakePhotoLibrary photoLibrary;
    FakePhotoPicker photoPicker;
    FakeSoundPlayer sound;
    FakeContactStore contacts;

private:
    // Declared last: it ends first, putting the kits back before the fakes go.
    Kits::Scope m_scope;
};

} // namespace platform::fakes
