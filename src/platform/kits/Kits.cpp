#include "Kits.h"

#include "analytics/RecordingAnalytics.h"
#include "push/LocalPushService.h"

#include <memory>

namespace platform {

namespace {

// The local implementation of a kit, made once on first use.
template <class T, class Make>
T& local(Make make)
{
    static std::unique_ptr<T> kit = make();
    return *kit;
}

} // namespace

Kits::Installed& Kits::installed()
{
    static Installed kits;
    return kits;
}

Kits::Scope::Scope() : m_saved(installed()) {}

Kits::Scope::~Scope() { installed() = m_saved; }

Analytics& Kits::analytics()
{
    if (Analytics* kit = installed().analytics)
        return *kit;
    return local<Analytics>(&RecordingAnalytics::fromEnvironment);
}

void Kits::setAnalytics(Analytics* kit) { installed().analytics = kit; }

PushService& Kits::push()
{
    if (PushService* kit = installed().push)
        return *kit;
    return local<PushService>([] { return std::make_unique<LocalPushService>(); });
}

void Kits::setPush(PushService* kit) { installed().push = kit; }

} // namespace platform
