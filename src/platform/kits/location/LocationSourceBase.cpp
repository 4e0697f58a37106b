/*
 * Gates a source's reports on its updating switch, so that a report made while it is off is
 * dropped.
 */
#include "location/LocationSourceBase.h"

namespace platform {

void LocationSourceBase::setUpdating(bool updating)
{
    if (m_updating == updating)
        return;
    // Stored before the hook runs, so a subclass may deliver from inside updatingChanged().
    m_updating = updating;
    updatingChanged(updating);
}

void LocationSourceBase::deliver(const GeoCoordinate& location)
{
    if (!m_updating)
        return;
    m_location = location;
    if (LocationSourceDelegate* delegate = m_delegate.get())
        delegate->locationUpdated(this, location);
}

void LocationSourceBase::fail(const Error& error)
{
    if (!m_updating)
        return;
    if (LocationSourceDelegate* delegate = m_delegate.get())
        delegate->locatingFailed(this, error);
}

} // namespace platform
