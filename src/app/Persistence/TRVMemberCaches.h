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
//
// Emptying can fail (a full disk, an I/O error). The tables then still name
// the member they were written for, and a member stored meanwhile reads and
// writes none of their rows (`available`) until a claim for that member
// succeeds: a failed claim is tried again once in the next process that
// touches them. A failed logout still forgets the member.
class TRVMemberCaches
{
public:
    TRVMemberCaches() = delete;

    // Empties every member table and marks them as nobody's, all or nothing.
    // False when a statement failed (nothing changed then).
    static bool emptyForLogout();
    // Before `userID` is stored as the member: tables written for anyone else
    // (or for nobody known) are emptied and `userID` becomes their owner.
    // False when a statement failed: the tables stay as they were, and stay
    // closed to `userID` (see `available`).
    static bool claimFor(const QString& userID);
    // Whether the member tables may be read and written now: nobody is stored
    // (no screen reads them then), or they were claimed for the member stored.
    // A claim still owed (it failed, or the file is from before owners were
    // kept) is tried here once per process.
    static bool available();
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
