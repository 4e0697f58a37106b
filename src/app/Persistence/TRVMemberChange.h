#pragma once

#include <QString>
#include <QtGlobal>

// The member stored on the device, as a count of its changes: a logout
// (nobody then) and a login of another member number each count one, so that
// what was read or asked for one member can tell, by the count it saw, that
// the member stored now is someone else. A change is also announced at once,
// while it is made (TRVNotificationNames::MemberDidChange, with the member
// number that was stored under `LeftKey` of its user info, "" for nobody), so
// that open screens forget the rows, paging and waits of the member who left.
class TRVMemberChange
{
public:
    using Count = quint64;
    static inline const QString LeftKey = QStringLiteral("left");

    TRVMemberChange() = delete;

    // Changes so far in this process.
    static Count count();
    // The member number stored now ("" for nobody).
    static QString stored();
    // Whether the member changed since `seen` was the count.
    static bool since(Count seen) { return count() != seen; }
    // The member number that logged out last ("" where nobody has since the
    // last login, or ever on this device): whom what comes while nobody is
    // stored was meant for. Kept in the settings with the logout, so that it
    // holds across a restart (TRVPersistentManager::lastLeftUserID).
    static QString lastLeft();

    // Held around a write of the stored member number: when the number is
    // another at the end of the scope, the change is counted and announced.
    class Scope;
};

class TRVMemberChange::Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    QString m_before;
};
