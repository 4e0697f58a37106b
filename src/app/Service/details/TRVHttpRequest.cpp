/*
 * Carries one request from its fields to its target's answer. start() runs main(), which builds
 * the JSON, encodes and escapes it, then blocks in the engine until the exchange ends. Success,
 * transport failure and a failure to build the body all meet in handleCallback, which posts the
 * answer to the target. Subclasses add their own fields through onCreateJsonData and
 * onCreateResultDict.
 */
#include "Service/details/TRVHttpRequest.h"

#include "Persistence/TRVPersistentManager.h"
#include "Service/details/utils/TRVBodyCoding.h"
#include "Service/details/utils/TRVJsonText.h"

#include "Scheduler.h"

using platform::Error;

const QString TRVHttpRequest::kErrorDomain = QStringLiteral("HttpRequest");

// The member is read here, not when the request runs, so an answer still names the member who was
// stored when it was asked for, even after a change of user.
TRVHttpRequest::TRVHttpRequest(TRVHttpRequestDelegate* target, TRVRequestAnswer sel, const QString& url,
                               const QString& method)
    : m_target(target), m_targetAlive(target ? target->lifeWatch() : std::weak_ptr<const void>()), m_sel(sel),
      m_url(url), m_method(method),
      m_memberAskedFor(TRVPersistentManager::getInstance().m_userID().value_or(QString()))
{
}

TRVHttpRequest::~TRVHttpRequest() = default;

void TRVHttpRequest::start()
{
    // Cancelling is looked at only here: a request cancelled before its start ends without any
    // answer to the target.
    if (m_cancelled) {
        m_finished = true;
        return;
    }
    m_executing = true;
    main();
}

void TRVHttpRequest::main()
{
    const std::optional<QString> json = createJsonData();
    if (!json || json->isEmpty()) {
        fail(kCreateJsonFailedCode, QStringLiteral("It's failed to create json data"));
        return;
    }
    const std::optional<QByteArray> coded = encodeData(QStringLiteral("params=") + *json);
    if (!coded || coded->isEmpty()) {
        fail(kEncodeJsonFailedCode, QStringLiteral("It's failed to encode json data"));
        return;
    }
    const QByteArray body = TRVBodyCoding::percentEscape(*coded);
    if (!m_headField.isEmpty())
        m_regionCode = m_headField.value(QStringLiteral("region_code"));

    // Capturing this is sound because sendAndWait returns only after the handler has run.
    TRVHttpEngine::sendAndWait(TRVHttpEngine::Post, m_url, m_headField, body,
                               [this](const Error& error, const QByteArray& data) { onCompletion(error, data); });
}

void TRVHttpRequest::onCompletion(const Error& error, const QByteArray& data)
{
    QVariant reply;
    // The engine counts an error status as success, so the body of a 500 answer is parsed too;
    // after a transport failure the reply stays null.
    if (error.code() == 0)
        reply = parseJsonData(decodeData(data));
    handleCallback(error, reply);
    m_executing = false;
    m_finished = true;
}

void TRVHttpRequest::fail(int code, const QString& description)
{
    handleCallback(Error(kErrorDomain, code, description), QVariant());
    m_executing = false;
    m_finished = true;
}

std::optional<QString> TRVHttpRequest::createJsonData()
{
    QVariantMap json;
    onCreateJsonData(json);
    QString text = TRVJsonText::writeCompact(json);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QVariant TRVHttpRequest::parseJsonData(const std::optional<QString>& text) const
{
    if (!text || text->isEmpty())
        return {};
    return TRVJsonText::read(*text);
}

std::optional<QByteArray> TRVHttpRequest::encodeData(const QString& text) const
{
    return TRVBodyCoding::encodeData(text, m_isRequestEncryption);
}

std::optional<QString> TRVHttpRequest::decodeData(const QByteArray& data) const
{
    return TRVBodyCoding::decodeData(data, m_isResultEncryption);
}

void TRVHttpRequest::onCreateJsonData(QVariantMap& json) { json.insert(QStringLiteral("method"), m_method); }

void TRVHttpRequest::onCreateResultDict(QVariantMap& result)
{
    result.insert(QStringLiteral("method"), m_method);
    result.insert(QStringLiteral("region_code"), m_regionCode);
}

void TRVHttpRequest::handleCallback(const Error& error, const QVariant& reply) { onHandleCallback(error, reply); }

void TRVHttpRequest::onHandleCallback(const Error& error, const QVariant& reply)
{
    if (!m_target || !m_sel)
        return;
    // Callers expect a dictionary: a reply that is JSON but no object counts as no reply.
    QVariantMap result = reply.typeId() == QMetaType::QVariantMap ? reply.toMap() : QVariantMap();
    // Runs after the reply is taken over, so the request's own fields win over the server's. A
    // reply of [1,2] leaves a dictionary with just these fields.
    onCreateResultDict(result);
    // The task gets copies and not this, since the request may be deleted before the task runs.
    TRVHttpRequestDelegate* target = m_target;
    const TRVRequestAnswer sel = m_sel;
    const std::weak_ptr<const void> alive = m_targetAlive;
    platform::Scheduler::post([target, sel, alive, answer = TRVHttpAnswer{error, result, m_ticket, m_memberAskedFor}] {
        if (!alive.expired())
            (target->*sel)(answer);
    });
}
