/*
 * Makes location sources that the caller owns, and registers them so that one call can pass a
 * position or an error to all that still exist.
 */
#include "fakes/FakeLocationService.h"

namespace platform::fakes {

std::unique_ptr<LocationSource> FakeLocationService::createSource()
{
    auto source = std::make_unique<FakeLocationSource>();
    m_made.add(source.get());
    return source;
}

void FakeLocationService::deliver(const GeoCoordinate& location)
{
    // A delegate may destroy another source on the way.
    for (const QPointer<FakeLocationSource>& source : m_made.guarded()) {
        // Tested at each source's own turn, since the pointer turns null if an earlier delegate
        // call destroyed that source.
        if (source)
            source->deliver(location);
    }
}

void FakeLocationService::fail(const Error& error)
{
    for (const QPointer<FakeLocationSource>& source : m_made.guarded()) {
        // The same check as in deliver(): a delegate told of the failure may destroy a source
        // further on.
        if (source)
            source->fail(error);
    }
}

QList<FakeLocationSource*> FakeLocationService::updatingSources() const
{
    QList<FakeLocationSource*> updating;
    for (FakeLocationSource* source : sources()) {
        if (source->isUpdating())
            updating.append(source);
    }
    return updating;
}

} // namespace platform::fakes
