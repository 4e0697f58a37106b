#include "DataController/TRVDataControllerManager.h"

#include "DataController/Common/TRVOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVServiceManager.h"
#include "Service/TRVUploadMediaQueue.h"

#include <algorithm>

namespace {

TRVDataControllerManager*& installed()
{
    static TRVDataControllerManager* manager = nullptr;
    return manager;
}

bool sameLife(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b)
{
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

TRVDataControllerManager::TRVDataControllerManager() : m_uploadMediaQueue(std::make_unique<TRVUploadMediaQueue>())
{
    TRVServiceManager& manager = service();
    if (!manager.isObserver(this))
        manager.addObserver(this);
    m_uploadMediaQueue->setDelegate(this);
}

// Only test facades are ever destroyed; the service manager's list drops them on its own.
TRVDataControllerManager::~TRVDataControllerManager() = default;

TRVDataControllerManager& TRVDataControllerManager::getInstance()
{
    if (installed())
        return *installed();
    // Never destroyed: answers may still arrive while the process ends.
    static TRVDataControllerManager* const shared = new TRVDataControllerManager;
    return *shared;
}

void TRVDataControllerManager::setShared(TRVDataControllerManager* manager) { installed() = manager; }

TRVServiceManager& TRVDataControllerManager::service() { return *TRVServiceManager::getInstance(); }

QString TRVDataControllerManager::memberNo() { return TRVPersistentManager::getInstance().m_userID().value_or(QString()); }

QStringList& TRVDataControllerManager::pendingOfMember(QStringList& pending)
{
    const QString member = memberNo();
    if (member != m_pendingMember) {
        // A deletion the last member started and nobody settled hides no row
        // from whoever comes next, nor from the same member logging in again.
        for (QStringList* list : {&m_messageFilterArray, &m_incomingWaybillFilterArray, &m_outgoingWaybillFilterArray,
                                  &m_orderFilterArray, &m_addressFilterArray})
            list->clear();
        m_pendingMember = member;
    }
    return pending;
}

void TRVDataControllerManager::TRVUploadMediaQueue_OnResult(const platform::Error&, const QVariantMap&) {}

// --- Listener registry ---------------------------------------------------------

void TRVDataControllerManager::addListener(TRVDataControllerInterface* listener)
{
    forgetDeadListeners();
    // The facade relays what it is sent: as its own listener it would relay forever.
    if (!listener || listener == static_cast<TRVDataControllerInterface*>(this) || isListener(listener))
        return;
    m_observerArray.push_back({listener, listener->m_listenerLife.watch()});
}

void TRVDataControllerManager::removeListener(const TRVDataControllerInterface* listener)
{
    forgetDeadListeners();
    std::erase_if(m_observerArray, [listener](const ListenerEntry& entry) { return entry.listener == listener; });
}

bool TRVDataControllerManager::isListener(const TRVDataControllerInterface* listener) const
{
    return listener && std::any_of(m_observerArray.cbegin(), m_observerArray.cend(), [listener](const ListenerEntry& entry) {
               return entry.listener == listener && !entry.alive.expired();
           });
}

// Listed means this very listener: one destroyed during a broadcast and another
// that came to live at its address are told apart by their life tokens.
bool TRVDataControllerManager::isListed(const ListenerEntry& entry) const
{
    return !entry.alive.expired() &&
           std::any_of(m_observerArray.cbegin(), m_observerArray.cend(), [&entry](const ListenerEntry& listed) {
               return listed.listener == entry.listener && sameLife(listed.alive, entry.alive);
           });
}

// A destroyed listener leaves its entry behind; it goes before the list is
// compared with anything, since a new listener may live at its address.
void TRVDataControllerManager::forgetDeadListeners()
{
    std::erase_if(m_observerArray, [](const ListenerEntry& entry) { return entry.alive.expired(); });
}

void TRVDataControllerManager::broadcast(const std::function<void(TRVDataControllerInterface*)>& call)
{
    const std::vector<ListenerEntry> snapshot = m_observerArray;
    for (const ListenerEntry& entry : snapshot) {
        if (isListed(entry))
            call(entry.listener);
    }
}

void TRVDataControllerManager::handleCallback(TRVBroadcast sel, const TRVOutputUIData* outputData)
{
    broadcast([sel, outputData](TRVDataControllerInterface* listener) { (listener->*sel)(outputData); });
}

#define TRV_DEFINE_RELAY(name)                                                          \
    void TRVDataControllerManager::TRVDataController_##name(const TRVOutputUIData* data) \
    {                                                                                   \
        handleCallback(&TRVDataControllerInterface::TRVDataController_##name, data);    \
    }
TRV_DATA_CONTROLLER_BROADCASTS(TRV_DEFINE_RELAY)
#undef TRV_DEFINE_RELAY

// --- Answers -------------------------------------------------------------------

void TRVDataControllerManager::send(TRVBroadcast sel, const TRVOutputUIData* data)
{
    if (data)
        data->setTicket(TRVAnswerTicket::answering());
    // What a listener starts is its own operation, not a step of this answer's.
    const TRVAnswerTicket::Answering listening{TRVAnswerTicket()};
    (this->*sel)(data);
}

void TRVDataControllerManager::broadcastAnswer(TRVBroadcast sel, const TRVOutputUIData& record)
{
    if (record.status() == QLatin1String("0") && record.errorCode() == QLatin1String("001"))
        send(&TRVDataControllerInterface::TRVDataController_AuthorizeFaildDidFinished, &record);
    send(sel, &record);
}
