#pragma once

#include "Service/TRVHttpRequestDelegate.h"
#include "Service/details/TRVHttpEngine.h"

#include "Error.h"

#include <QRunnable>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <optional>

// One server call as an operation of the request queue. On its worker thread it
// builds the envelope {"method", "requstParams"}, codes "params=" + JSON into
// the body, posts it, waits in the thread's own event loop until the exchange
// is over, decodes the reply and posts the answer to its target on the main
// thread. Requests are never retried.
//
// A subclass per server method gives its method name, its answer method and
// its parameters (onCreateJsonData), and sometimes result keys of its own
// (onCreateResultDict).
class TRVHttpRequest : public QRunnable
{
public:
    static const QString kErrorDomain; // "HttpRequest"
    static constexpr int kCreateJsonFailedCode = -20000;
    static constexpr int kEncodeJsonFailedCode = -20001;

    TRVHttpRequest(TRVHttpRequestDelegate* target, TRVRequestAnswer sel, const QString& url, const QString& method);
    ~TRVHttpRequest() override;

    // What the queue runs: the exchange, unless the request was cancelled first.
    void run() final { start(); }
    void start();
    // A request cancelled before it runs finishes without an answer.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    bool isExecuting() const { return m_executing; }
    bool isFinished() const { return m_finished; }

    const QString& url() const { return m_url; }
    const QString& method() const { return m_method; }
    const TRVHeaderFields& headField() const { return m_headField; }
    void setHeadField(const TRVHeaderFields& headField) { m_headField = headField; }
    // The "region_code" header value, taken once the body has been coded.
    const QString& regionCode() const { return m_regionCode; }
    bool isRequestEncryption() const { return m_isRequestEncryption; }
    void setIsRequestEncryption(bool on) { m_isRequestEncryption = on; }
    bool isResultEncryption() const { return m_isResultEncryption; }
    void setIsResultEncryption(bool on) { m_isResultEncryption = on; }

    // The envelope as compact JSON; none when it cannot be written.
    virtual std::optional<QString> createJsonData();
    // The reply text read as JSON; a null value for no text or no JSON.
    virtual QVariant parseJsonData(const std::optional<QString>& text) const;
    // The body before escaping, by the request switch; none for an empty text or a failure.
    virtual std::optional<QByteArray> encodeData(const QString& text) const;
    // The reply text, by the reply switch; none for an empty body or a failure.
    virtual std::optional<QString> decodeData(const QByteArray& data) const;

protected:
    virtual void main();
    // Adds "method"; subclasses call this first, then add "requstParams".
    virtual void onCreateJsonData(QVariantMap& json);
    // Adds "method" and "region_code"; subclasses add their own keys after it.
    virtual void onCreateResultDict(QVariantMap& result);
    virtual void onHandleCallback(const platform::Error& error, const QVariant& reply);
    void handleCallback(const platform::Error& error, const QVariant& reply);

private:
    void fail(int code, const QString& description);
    void onCompletion(const platform::Error& error, const QByteArray& data);

    TRVHttpRequestDelegate* m_target = nullptr;
    std::weak_ptr<const void> m_targetAlive;
    TRVRequestAnswer m_sel = nullptr;
    // Requests are made on the main thread, inside the operation that wants their answer.
    TRVAnswerTicket m_ticket = TRVAnswerTicket::issuing();
    QString m_url;
    QString m_method;
    // The member stored when the request was made ("" for nobody): a member
    // cache takes its answer only while that member is still the one stored.
    QString m_memberAskedFor;
    TRVHeaderFields m_headField;
    QString m_regionCode;
    bool m_isRequestEncryption = true;
    bool m_isResultEncryption = true;
    std::atomic<bool> m_executing = false;
    std::atomic<bool> m_finished = false;
    std::atomic<bool> m_cancelled = false;
};
