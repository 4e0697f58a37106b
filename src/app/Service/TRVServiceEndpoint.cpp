/*
 * Serves both URL getters from the innermost installed ScopedOverride, or an empty string when
 * there is none. Overrides chain through m_previous in one shared slot, so they must end in
 * reverse order of creation.
 */
#include "Service/TRVServiceEndpoint.h"

namespace TRVServiceEndpoint {

namespace {
ScopedOverride*& current()
{
    static ScopedOverride* override = nullptr;
    return override;
}
} // namespace

ScopedOverride::ScopedOverride(QString endpoint, QString advertisement)
    : m_previous(current()), m_endpoint(std::move(endpoint)), m_advertisement(std::move(advertisement))
{
    current() = this;
}

ScopedOverride::~ScopedOverride() { current() = m_previous; }

QString QUBIXUrl() { return current() ? current()->m_endpoint : QString(); }

QString homeADUrl() { return current() ? current()->m_advertisement : QString(); }

} // namespace TRVServiceEndpoint
