/*
 * Turns each start, page and event report into a record stamped with scheduler time, kept in a
 * list and, if asked, echoed to standard error. These reports all go through record(), which alone
 * applies the capacity; the list of open pages is kept apart, and neither trimming nor clear()
 * touches it.
 */
#include "analytics/RecordingAnalytics.h"

#include "Scheduler.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace platform {

namespace {
QString kindName(AnalyticsRecord::Kind kind)
{
    switch (kind) {
    case AnalyticsRecord::Start:
        return QStringLiteral("start");
    case AnalyticsRecord::PageBegin:
        return QStringLiteral("page-begin");
    case AnalyticsRecord::PageEnd:
        return QStringLiteral("page-end");
    case AnalyticsRecord::Event:
        break;
    }
    // Event leaves the switch to land here, so a value outside the enum gets this name too.
    return QStringLiteral("event");
}
} // namespace

RecordingAnalytics::RecordingAnalytics(int capacity, bool echo) : m_capacity(capacity), m_echo(echo) {}

std::unique_ptr<RecordingAnalytics> RecordingAnalytics::fromEnvironment()
{
    return std::make_unique<RecordingAnalytics>(1000, !qEnvironmentVariableIsEmpty("TRELVO_ANALYTICS_LOG"));
}

void RecordingAnalytics::startWithAppKey(const QString& appKey)
{
    m_appKey = appKey;
    record(AnalyticsRecord::Start, appKey);
}

void RecordingAnalytics::beginLogPageView(const QString& page)
{
    m_openPages.append(page);
    record(AnalyticsRecord::PageBegin, page);
}

// Drops the oldest open entry of that name: A, B, A becomes B, A. A page that is not open leaves
// the list as it was.
void RecordingAnalytics::endLogPageView(const QString& page)
{
    // An end without its begin is recorded all the same: that is what a
    // screen reported, and a test wants to see it.
    m_openPages.removeOne(page);
    record(AnalyticsRecord::PageEnd, page);
}

void RecordingAnalytics::event(const QString& eventId, const QVariantMap& attributes)
{
    record(AnalyticsRecord::Event, eventId, attributes);
}

QStringList RecordingAnalytics::openPages() const
{
    return m_openPages;
}

void RecordingAnalytics::record(AnalyticsRecord::Kind kind, const QString& name,
                                const QVariantMap& attributes)
{
    const qint64 at = Scheduler::current().now();
    if (m_capacity != 0)
        m_records.append({kind, name, attributes, at});
    // The oldest go first: at capacity 1000 the 1001st record pushes out one. Zero keeps none but
    // still echoes, and a negative capacity never trims.
    if (m_capacity > 0 && m_records.size() > m_capacity)
        m_records.remove(0, m_records.size() - m_capacity);
    if (m_echo) {
        QTextStream err(stderr);
        err << "analytics: " << kindName(kind) << ' ' << name;
        if (!attributes.isEmpty())
            err << ' '
                << QJsonDocument(QJsonObject::fromVariantMap(attributes)).toJson(QJsonDocument::Compact);
        err << '\n';
    }
}

} // namespace platform
