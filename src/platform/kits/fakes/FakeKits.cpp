/*
 * Points the kits at this object's fakes. m_scope is already constructed when the constructor body
 * runs, so the replacements fall within its lifetime, and the fakes stay at fixed addresses.
 */
#include "fakes/FakeKits.h"

namespace platform::fakes {

FakeKits::FakeKits()
{
    Kits::setAnalytics(&analytics);
    Kits::setPush(&push);
    Kits::setWeibo(&weibo);
    Kits::setWeChat(&weChat);
    Kits::setMessageComposer(&messageComposer);
    Kits::setSpeech(&speech);
    Kits::setLocation(&location);
    Kits::setMapSearch(&mapSearch);
    Kits::setWebGeocoder(&webGeocoder);
    Kits::setCamera(&camera);
    Kits::setPhotoLibrary(&photoLibrary);
    Kits::setPhotoPicker(&photoPicker);
    Kits::setSound(&sound);
    Kits::setContacts(&contacts);
}

} // namespace platform::fakes
