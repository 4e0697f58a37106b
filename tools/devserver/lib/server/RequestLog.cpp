/*
 * Records decoded requests and refusals in two bounded lists and renders them as JSON. Both lists
 * draw their sequence numbers from one counter under one mutex, so an entry's number tells its
 * place among requests and refusals together. Readers get copies, which later recording does not
 * change.
 */
#include "server/RequestLog.h"

#include <QMutexLocker>

namespace devserver {

QJsonObject ReceivedRequest::toJson() const
{
    QJsonObject headerObject;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        headerObject.insert(it.key(), it.value());
    // The sequence number is cast because QJsonValue takes qint64 but has no quint64 constructor.
    QJsonObject object{
        {QStringLiteral("seq"), static_cast<qint64>(seq)},
        {QStringLiteral("path"), path},
        {QStringLiteral("method"), method},
        {QStringLiteral("json"), json},
        {QStringLiteral("headers"), headerObject},
        {QStringLiteral("enciphered"), enciphered},
    };
    // The key is left out when no parameters were decoded, which keeps that case apart from an
    // empty parameter object.
    if (hasParams)
        object.insert(QStringLiteral("requstParams"), QJsonObject::fromVariantMap(params));
    return object;
}

QJsonObject Rejection::toJson() const
{
    return QJsonObject{
        {QStringLiteral("seq"), static_cast<qint64>(seq)},
        {QStringLiteral("status"), status},
        {QStringLiteral("path"), path},
        {QStringLiteral("reason"), reason},
    };
}

void RequestLog::record(ReceivedRequest request)
{
    QMutexLocker lock(&m_mutex);
    // Any number the caller set is overwritten. Numbering happens under the same lock as the
    // append, so the list stays in ascending order.
    request.seq = m_nextSeq++;
    m_requests.append(std::move(request));
    // The capacity is at least 1 and each call adds one entry, so dropping one restores the bound:
    // with 200, the 201st request pushes out the oldest.
    if (m_requests.size() > m_capacity)
        m_requests.removeFirst();
}

void RequestLog::reject(Rejection rejection)
{
    QMutexLocker lock(&m_mutex);
    rejection.seq = m_nextSeq++;
    m_rejections.append(std::move(rejection));
    if (m_rejections.size() > m_capacity)
        m_rejections.removeFirst();
}

// The counter is not reset, so numbers given after a clear still differ from those handed out
// before it.
void RequestLog::clear()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
    m_rejections.clear();
}

QList<ReceivedRequest> RequestLog::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QList<Rejection> RequestLog::rejections() const
{
    QMutexLocker lock(&m_mutex);
    return m_rejections;
}

std::optional<ReceivedRequest> RequestLog::last(const QString& method) const
{
    QMutexLocker lock(&m_mutex);
    // Searches from the newest end, so the first match is the latest; an empty method matches the
    // last entry of all.
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (method.isEmpty() || it->method == method)
            return *it;
    }
    return std::nullopt;
}

QJsonArray RequestLog::requestsJson(const QString& method) const
{
    QJsonArray array;
    // Works on the copy from requests(), which takes the lock itself. Holding the mutex here as
    // well would deadlock, and this way the JSON is built without delaying the server's recording.
    for (const ReceivedRequest& request : requests()) {
        if (method.isEmpty() || request.method == method)
            array.append(request.toJson());
    }
    return array;
}

QJsonArray RequestLog::rejectionsJson() const
{
    QJsonArray array;
    for (const Rejection& rejection : rejections())
        array.append(rejection.toJson());
    return array;
}

} // namespace devserver
