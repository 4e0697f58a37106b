#include "Persistence/TRVMemberChange.h"

#include "Common/TRVNotificationNames.h"
#include "DataController/Common/TRVAnswerTickets.h"
#include "Persistence/TRVPersistentManager.h"

#include "NotificationCenter.h"

#include <atomic>

namespace {

// The stored member is changed on the main thread; a worker may read the count.
std::atomic<TRVMemberChange::Count> changes{0};

QString storedMember()
{
    return TRVPersistentManager::getInstance().m_userID().value_or(QString());
}

} // namespace

TRVMemberChange::Count TRVMemberChange::count()
{
    return changes;
}

QString TRVMemberChange::stored()
{
    return storedMember();
}

QString TRVMemberChange::lastLeft()
{
    return TRVPersistentManager::getInstance().lastLeftUserID().value_or(QString());
}

TRVMemberChange::Scope::Scope() : m_before(storedMember()) {}

TRVMemberChange::Scope::~Scope()
{
    if (storedMember() == m_before)
        return;
    ++changes;
    if (!m_before.isEmpty()) {
        TRVAnswerTickets::memberLeft();
        // The device's search history keeps nothing of the member's book for the next one.
        TRVPersistentManager::getInstance().forgetMembersSearches();
    }
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::MemberDidChange, {},
                                                       {{LeftKey, m_before}});
}
