#include "Service/TRVServiceManager.h"

#include "Common/TRVDeviceInfo.h"
#include "Persistence/TRVMemberCaches.h"
#include "Service/TRVOutlivedAnswer.h"
#include "Service/details/TRVHttpRequest.h"

#include "Scheduler.h"

#include <algorithm>
#include <optional>
#include <utility>

using platform::Error;

const QString TRVServiceManager::kErrorDomain = QStringLiteral("TRVServiceManager");

namespace {
TRVServiceManager*& installed()
{
    static TRVServiceManager* manager = nullptr;
    return manager;
}
} // namespace

TRVServiceManager::TRVServiceManager() = default;

TRVServiceManager::~TRVServiceManager() = default;

TRVServiceManager* TRVServiceManager::getInstance()
{
    if (installed())
        return installed();
    // Never destroyed: requests still running at exit must not meet a manager that is gone.
    static TRVServiceManager* const shared = new TRVServiceManager;
    return shared;
}

void TRVServiceManager::setInstance(TRVServiceManager* manager) { installed() = manager; }

bool TRVServiceManager::isObserver(const TRVServiceDelegate* observer) const
{
    return observer && std::any_of(m_observerAry.cbegin(), m_observerAry.cend(), [observer](const Observer& entry) {
               return entry.observer == observer && !entry.alive.expired();
           });
}

void TRVServiceManager::addObserver(TRVServiceDelegate* observer)
{
    forgetDeadObservers();
    if (!observer || isObserver(observer))
        return;
    m_observerAry.push_back({observer, observer->lifeWatch()});
}

void TRVServiceManager::removeObserver(const TRVServiceDelegate* observer)
{
    forgetDeadObservers();
    std::erase_if(m_observerAry, [observer](const Observer& entry) { return entry.observer == observer; });
}

// An observer that was destroyed leaves its entry behind; it goes before the
// list is compared with anything, since a new observer may live at its address.
void TRVServiceManager::forgetDeadObservers()
{
    std::erase_if(m_observerAry, [](const Observer& entry) { return entry.alive.expired(); });
}

TRVHeaderFields TRVServiceManager::createHeadField()
{
    // What the fields are made of, read afresh for every request; the fields
    // themselves are made again only when one of these has changed.
    struct Sources
    {
        std::optional<QString> region;
        QString language;
        int width = 0;
        int height = 0;
        QString clientVersion;
        QString model;
        std::optional<QString> carrier;
        QString deviceId;
        bool operator==(const Sources&) const = default;
    };
    const Sources now{TRVDeviceInfo::getCountryCode(),
                      TRVDeviceInfo::getLanguageCode(),
                      static_cast<int>(TRVDeviceInfo::screenWidth()),
                      static_cast<int>(TRVDeviceInfo::screenHeight()),
                      TRVDeviceInfo::clientVersion(),
                      TRVDeviceInfo::getDeviceType(),
                      TRVDeviceInfo::getCarrier(),
                      TRVDeviceInfo::getDeviceID()};
    thread_local std::optional<std::pair<Sources, TRVHeaderFields>> last;
    if (last && last->first == now)
        return last->second;
    TRVHeaderFields fields{
        {QStringLiteral("region_code"), now.region.value_or(QString())},
        {QStringLiteral("language_code"), now.language},
        {QStringLiteral("screen_size"), QStringLiteral("%1x%2").arg(now.width).arg(now.height)},
        {QStringLiteral("platform"), QStringLiteral("iOS")},
        {QStringLiteral("client_ver"), now.clientVersion},
        {QStringLiteral("protocol_ver"), QStringLiteral("1.0.0")},
        {QStringLiteral("model"), now.model},
        {QStringLiteral("carrier"), now.carrier.value_or(QString())},
        {QStringLiteral("deviceId"), now.deviceId},
        {QStringLiteral("sessionId"), QStringLiteral("jolvanp")},
    };
    last.emplace(now, fields);
    return fields;
}

void TRVServiceManager::enqueue(std::unique_ptr<TRVHttpRequest> request)
{
    request->setHeadField(createHeadField());
    m_httpQueue.addOperation(std::move(request));
}

void TRVServiceManager::postToObservers(const std::vector<Observer>& observers,
                                        std::function<void(TRVServiceDelegate*)> call) const
{
    for (const Observer& entry : observers) {
        if (entry.alive.expired())
            continue;
        // The task checks again when it runs: the observer may be gone by then.
        platform::Scheduler::post([entry, call] {
            if (!entry.alive.expired())
                call(entry.observer);
        });
    }
}

namespace {

// The reply to a request made for a member who has left since, as it is
// heard: a failure that keeps what the request itself put into the result
// (its method, region and the list kind it routes by) and nothing the server
// said: no rows, no message, no expired login of the member stored now.
QVariantMap outlivedReply(QVariantMap reply)
{
    for (const char* said : {"errCode", "message", "result"})
        reply.remove(QString::fromLatin1(said));
    reply.insert(QStringLiteral("status"), QStringLiteral("0"));
    return reply;
}

} // namespace

void TRVServiceManager::hearAnswer(TRVServiceDelegate* observer, TRVServiceAnswer sel, const TRVHttpAnswer& answer)
{
    const TRVAnswerTicket::Answering answering(answer.ticket);
    const TRVMemberCaches::Answering member(answer.memberAskedFor);
    // Whose answer it is, is decided as it is heard: an answer heard before
    // it may have ended the login. It stays so while it is handled, a login
    // it stores included.
    const bool outlived = TRVMemberCaches::answerOutlivedItsMember();
    const TRVOutlivedAnswer::Scope outlivedAnswer(outlived ? answer.ticket : TRVAnswerTicket());
    if (outlived)
        (observer->*sel)(answer.error, outlivedReply(answer.dictionary));
    else
        (observer->*sel)(answer.error, answer.dictionary);
}

void TRVServiceManager::handleCallback(TRVServiceAnswer sel, const TRVHttpAnswer& answer)
{
    // Observers are chosen now: one that leaves later still hears this answer,
    // one that comes later does not.
    const std::vector<Observer> snapshot = m_observerAry;
    postToObservers(snapshot, [sel, answer](TRVServiceDelegate* observer) { hearAnswer(observer, sel, answer); });
}

void TRVServiceManager::handleFailedToValid(TRVServiceAnswer sel, const std::optional<QString>& type)
{
    QVariantMap result{{QStringLiteral("region_code"), TRVDeviceInfo::getCountryCode().value_or(QString())}};
    if (type)
        result.insert(QStringLiteral("type"), *type);
    handleCallback(sel, {Error(kErrorDomain, kInvalidParamsCode, QStringLiteral("some params are incorrect")), result,
                         TRVAnswerTicket::issuing()});
}
