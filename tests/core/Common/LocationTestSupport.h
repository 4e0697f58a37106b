#pragma once

#include "DataController/DataControllerTestSupport.h"

#include "NotificationCenter.h"
#include "fakes/FakeKits.h"
#include "location/GeoCoordinate.h"

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <numbers>
#include <vector>

namespace location_testing {

// A point in central Shanghai, where the trackers' updates start.
inline platform::GeoCoordinate base()
{
    return {31.2304, 121.4737};
}

// The point `metres` due north of `from`: along a meridian the distance is
// the arc itself, so the trackers measure exactly these metres.
inline platform::GeoCoordinate north(const platform::GeoCoordinate& from, double metres)
{
    constexpr double metresPerDegree = 6371008.8 * std::numbers::pi / 180.0;
    return {from.latitude + metres / metresPerDegree, from.longitude};
}

// Every posting of one notification name, with what `onPost` read at that moment.
class NotificationRecorder : public QObject
{
public:
    explicit NotificationRecorder(const QString& name)
    {
        platform::NotificationCenter::defaultCenter().addObserver(this, name,
                                                                  [this](const platform::Notification& n) {
                                                                      objects.push_back(n.object);
                                                                      if (onPost)
                                                                          onPost();
                                                                  });
    }

    std::vector<QVariant> objects;
    std::function<void()> onPost;
};

// The kits replaced by fakes and a facade of the test's own, in place before
// any tracker is made (members are made in order and end in reverse).
struct LocationWorld
{
    platform::fakes::FakeKits kits;
    FacadeFixture data;

    TRVUserLocationInfo& record() { return data.facade.userLocationInfo(); }
    // Where the position of the device goes now: to every map view updating.
    void move(const platform::GeoCoordinate& to) { kits.location.deliver(to); }
};

} // namespace location_testing
