/*
 * Ties four tables of cached server answers to one owner row in the same file. Emptying the tables
 * and rewriting that row share a transaction, so the row keeps naming whose answers they hold.
 * Logout writes an empty owner, a login claims the tables, and the availability check compares the
 * kept owner with the stored member. Separately, a per-thread value tells whom the answer being
 * delivered was asked for.
 */
#include "Persistence/TRVMemberCaches.h"

#include "DataController/Address/DataModel/Persistence/TRVAddressBookCachePersistentData.h"
#include "DataController/Message/DataModel/Persistence/TRVMessageCachePersistentData.h"
#include "DataController/Order/DataModel/Persistence/TRVMyOrderPersistentData.h"
#include "DataController/UserInfo/DataModel/Persistence/TRVCacheOwnerPersistentData.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillPersistentData.h"
#include "Persistence/TRVKeptOwner.h"
#include "Persistence/TRVPersistentHelper.h"
#include "Persistence/TRVPersistentManager.h"

#include <array>

namespace {

std::function<void(int)>& logoutStepHook()
{
    static std::function<void(int)> hook;
    return hook;
}

void logoutStep(int step)
{
    if (logoutStepHook())
        logoutStepHook()(step);
}

// Every member table; each empties in one statement. They all live in the
// file of the owner row, so one transaction holds them together.
bool emptyMemberTables(bool reportSteps)
{
    using Empty = bool (*)();
    static constexpr std::array<Empty, 4> tables{
        &TRVAddressBookCachePersistentData::deleteAllObject,
        &TRVWaybillPersistentData::deleteAllObject,
        &TRVMessageCachePersistentData::deleteAllObject,
        &TRVMyOrderPersistentData::deleteAllObject,
    };
    for (size_t at = 0; at < tables.size(); ++at) {
        // The first failure ends the loop, and the false fails the caller's transaction, which
        // undoes the tables already emptied.
        if (!tables[at]())
            return false;
        if (reportSteps)
            logoutStep(int(at) + 1);
    }
    return true;
}

TRVKeptOwner& memberOwner()
{
    // The file is looked up through a callback because it changes with the home folder.
    static TRVKeptOwner kept([]() -> TRVDatabase& {
        return TRVPersistentHelper::databaseFor({}, TRVCacheOwnerPersistentData::databaseName());
    }, [] { return TRVCacheOwnerPersistentData::owner(); });
    return kept;
}

} // namespace

bool TRVMemberCaches::emptyForLogout()
{
    const bool emptied = TRVCacheOwnerPersistentData::inTransaction(
        [] { return emptyMemberTables(true) && TRVCacheOwnerPersistentData::setOwner(QString()); });
    if (emptied)
        logoutStep(0);
    return emptied;
}

bool TRVMemberCaches::claimFor(const QString& userID)
{
    // Writing an empty owner here would look like a finished logout to emptiedByLogout().
    if (userID.isEmpty())
        return true;
    // The result is unused: an explicit claim runs even after an earlier one. Recording it stops
    // available() from repeating a claim that fails here.
    memberOwner().firstClaim(userID);
    return TRVCacheOwnerPersistentData::inTransaction([&] {
        if (TRVCacheOwnerPersistentData::owner() == userID)
            return true;
        return emptyMemberTables(false) && TRVCacheOwnerPersistentData::setOwner(userID);
    });
}

bool TRVMemberCaches::available()
{
    const QString member = TRVPersistentManager::getInstance().m_userID().value_or(QString());
    if (member.isEmpty() || memberOwner().owner() == member)
        return true;
    // With owner A and stored member B, the first call claims; if that fails, later calls stop at
    // firstClaim() and return false.
    return memberOwner().firstClaim(member) && claimFor(member);
}

bool TRVMemberCaches::emptiedByLogout()
{
    const std::optional<QString> owner = TRVCacheOwnerPersistentData::owner();
    return owner && owner->isEmpty();
}

void TRVMemberCaches::setLogoutStepHook(std::function<void(int step)> hook)
{
    logoutStepHook() = std::move(hook);
}

namespace {
// Answers are heard on the main thread only.
thread_local std::optional<QString> answeringFor;
} // namespace

// The body must assign even for none, since a moved-from optional still holds a value.
TRVMemberCaches::Answering::Answering(std::optional<QString> askedFor) : m_outer(std::move(answeringFor))
{
    answeringFor = std::move(askedFor);
}

TRVMemberCaches::Answering::~Answering() { answeringFor = std::move(m_outer); }

bool TRVMemberCaches::answerIsForStoredMember()
{
    return !answeringFor || *answeringFor == TRVPersistentManager::getInstance().m_userID().value_or(QString());
}

bool TRVMemberCaches::answerOutlivedItsMember()
{
    // A guest's answer arriving after a login is false here and in answerIsForStoredMember():
    // heard, but not stored.
    return answeringFor && !answeringFor->isEmpty() && !answerIsForStoredMember();
}
