#pragma once

#include "analytics/Analytics.h"

#include <QList>

#include <memory>

namespace platform {

struct AnalyticsRecord
{
    enum Kind
    {
        Start,
        PageBegin,
        PageEnd,
        Event
    };
    Kind kind = Event;
    QString name; // the application key, the page or the event
    QVariantMap attributes;
    qint64 at = 0; // scheduler time
};

// The local analytics: nothing leaves the machine. Reports are kept in memory
// (the newest `capacity` of them, so a long session does not grow without
// bound) and, when echoing, written to standard error one line each. Crash
// reports are only a setting here: no crash handler is installed.
class RecordingAnalytics : public Analytics
{
public:
    static constexpr int Unlimited = -1;

    explicit RecordingAnalytics(int capacity = 1000, bool echo = false);
    // Echoes when the environment variable TRELVO_ANALYTICS_LOG is set and not empty.
    static std::unique_ptr<RecordingAnalytics> fromEnvironment();

    void setAppVersion(const QString& version) override { m_appVersion = version; }
    void setCrashReportEnabled(bool enabled) override { m_crashReportEnabled = enabled; }
    void startWithAppKey(const QString& appKey) override;
    void beginLogPageView(const QString& page) override;
    void endLogPageView(const QString& page) override;
    void event(const QString& eventId, const QVariantMap& attributes = {}) override;

    const QList<AnalyticsRecord>& records() const { return m_records; }
    void clear() { m_records.clear(); }
    QString appVersion() const { return m_appVersion; }
    bool crashReportEnabled() const { return m_crashReportEnabled; }
    QString appKey() const { return m_appKey; }

    // Pages begun and not yet ended, oldest first (a page open twice is listed twice).
    QStringList openPages() const;

private:
    void record(AnalyticsRecord::Kind kind, const QString& name, const QVariantMap& attributes = {});

    int m_capacity = 1000;
    bool m_echo = false;
    QList<AnalyticsRecord> m_records;
    QStringList m_openPages;
    QString m_appVersion;
    QString m_appKey;
    bool m_crashReportEnabled = false;
};

} // namespace platform
