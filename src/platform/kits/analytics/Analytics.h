#pragma once

#include <QString>
#include <QVariantMap>

namespace platform {

// The analytics and crash-report service: the application reports page views
// named after its screens' classes and a few events.
class Analytics
{
public:
    virtual ~Analytics() = default;

    // Start-up configuration, in the order the application gives it.
    virtual void setAppVersion(const QString& version) = 0;
    virtual void setCrashReportEnabled(bool enabled) = 0;
    virtual void startWithAppKey(const QString& appKey) = 0;

    virtual void beginLogPageView(const QString& page) = 0;
    virtual void endLogPageView(const QString& page) = 0;
    virtual void event(const QString& eventId, const QVariantMap& attributes = {}) = 0;
};

} // namespace platform
