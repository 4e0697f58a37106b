#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace devserver {

// A request the server decoded, as it arrived: tests assert on the exact JSON
// and header fields the client sent.
struct ReceivedRequest
{
    quint64 seq = 0;
    QString path;
    QString method;
    QString json; // the envelope text after "params="
    bool hasParams = false;
    QVariantMap params;
    QMap<QString, QString> headers; // the protocol's header fields that were present
    bool enciphered = true;

    QJsonObject toJson() const;
};

// A request the server refused, with the reason it logged.
struct Rejection
{
    quint64 seq = 0;
    int status = 400;
    QString path;
    QString reason;

    QJsonObject toJson() const;
};

// The last requests and refusals, oldest first, each list bounded. Safe to
// read from any thread while the server records on its own.
class RequestLog
{
public:
    explicit RequestLog(int capacity = 200) : m_capacity(qMax(1, capacity)) {}

    void record(ReceivedRequest request);
    void reject(Rejection rejection);
    void clear();

    QList<ReceivedRequest> requests() const;
    QList<Rejection> rejections() const;
    // The newest request, of `method` when one is given.
    std::optional<ReceivedRequest> last(const QString& method = {}) const;
    QJsonArray requestsJson(const QString& method = {}) const;
    QJsonArray rejectionsJson() const;

private:
    mutable QMutex m_mutex;
    int m_capacity;
    quint64 m_nextSeq = 1;
    QList<ReceivedRequest> m_requests;
    QList<Rejection> m_rejections;
};

} // namespace devserver
