#pragma once

#include <QString>

#include <functional>
#include <optional>

// The tables of the local database that hold what the server answered one
// member: the first pages of the address books (with the default and last
// senders they mark), of the waybill lists, the message lists and the order
// lists. They leave with the member: a logout empties them all and records
// that nobody owns them in one transaction, and a member logging in finds
// them emptied when they were written for anybody else, whatever a killed
// process left behind.
class TRVMemberCaches
{
public:
    TRVMemberCaches() = delete;

    // Empties every member table and marks them as nobody's, all or nothing.
    // False when a statement failed (nothing changed then).
    static bool emptyForLogout();
    // Before `userID` is stored as the member: tables written for anyone else
    // (or for nobody known) are emptied and `userID` becomes their owner.
    // False when a statement failed.
    static bool claimFor(const QString& userID);
    // Whether the last logout emptied the tables: a member still stored then
    // is left over from a logout that ended before forgetting the member.
    static bool emptiedByLogout();

    // Opened while a server answer reaches its listeners: the member stored
    // when its request was made ("" for nobody).
    class Answering;
    // Whether the answer being heard may go into these tables: one asked for
    // another member than the one stored now (it came after a logout, or
    // after the next member logged in) may not. Outside an answer, yes.
    static bool answerIsForStoredMember();
    // Whether the answer being heard was asked for a member who is no longer
    // stored (logged out since, or another member logged in): it is nobody's
    // now, and the service layer hears it as a failure. A guest's request
    // (asked for nobody) belongs to no member and is heard as it came.
    static bool answerOutlivedItsMember();

    // Test seam: called inside the logout's transaction after each table is
    // emptied (steps 1 and on) and once after it committed (step 0), so that
    // a test can end the process there.
    static void setLogoutStepHook(std::function<void(int step)> hook);
};

class TRVMemberCaches::Answering
{
public:
    explicit Answering(std::optional<QString> askedFor);
    ~Answering();
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

private:
    std::optional<QString> m_outer;
};
