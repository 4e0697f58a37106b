#pragma once

#include "DelegatePointer.h"
#include "location/LocationSource.h"

#include <QObject>

namespace platform {

// Delegate, switch and last fix of a location source; subclasses say when the
// switch moves and deliver fixes through deliver() and fail().
class LocationSourceBase : public QObject, public LocationSource
{
public:
    void setDelegate(LocationSourceDelegate* delegate) override { m_delegate = delegate; }
    void setUpdating(bool updating) override;
    bool isUpdating() const override { return m_updating; }
    std::optional<GeoCoordinate> location() const override { return m_location; }

protected:
    virtual void updatingChanged(bool updating) { Q_UNUSED(updating); }
    // Both tell the delegate at once, and only while updating.
    void deliver(const GeoCoordinate& location);
    void fail(const Error& error);

private:
    DelegatePointer<LocationSourceDelegate> m_delegate;
    bool m_updating = false;
    std::optional<GeoCoordinate> m_location;
};

} // namespace platform
