#pragma once

#include "Persistence/TRVMemberChange.h"
#include "Service/TRVAnswerTicket.h"

#include <QList>

class TRVOutputUIData;

// The tickets of the operations a screen (or one part of it) has started and
// still waits for. Every listener hears every answer; the screen applies one
// only when take() says it is its own: the answer carries a ticket held here,
// which is forgotten then. A failure is its own answer too, so it counts
// only while the screen waits for it. Tickets die with their holder, so a
// screen that went away never applies anything.
//
//     m_tickets.hold(DCManager().searchFreightWithData(&input));
//     ...
//     void TRVDataController_SearchFreightDidFinished(const TRVOutputUIData* data) override
//     {
//         if (!m_tickets.take(data))
//             return; // another screen's answer
//         ...
//     }
//
// The tickets of a screen's member operations (a deletion, a change of the
// member's entries) are the member's: held `ForTheMember`, they are all
// forgotten once another member (or nobody) is stored, so nothing asked for
// the member who left is applied for the next one.
class TRVAnswerTickets
{
public:
    enum class Holding { AnyMember, ForTheMember };

    explicit TRVAnswerTickets(Holding holding = Holding::AnyMember) : m_forTheMember(holding == Holding::ForTheMember) {}

    // Keeps the ticket of an operation just started and gives it back; none is not kept.
    TRVAnswerTicket hold(TRVAnswerTicket ticket);
    // True when the answer is to an operation held here; its ticket is forgotten.
    bool take(const TRVOutputUIData* answer);
    // As take(), and also true for an answer no screen asked for (it carries no
    // ticket: a push, a cached first page, the shell's own fetch), which every
    // screen that shows it applies.
    bool takeOrUnasked(const TRVOutputUIData* answer);
    // True when the answer is to an operation held here, which stays held
    // (an operation answered by several broadcasts).
    bool holds(const TRVOutputUIData* answer) const;
    bool holds(TRVAnswerTicket ticket) const;
    bool isWaiting() const { return !memberLeft() && !m_held.isEmpty(); }
    // Gives up waiting for one operation, or for all (the screen starts over or leaves).
    void forget(TRVAnswerTicket ticket);
    void clear() { m_held.clear(); }
    // The member who was stored has just left: gives up waiting for what was
    // asked while a member was stored, whose answer is not taken any more
    // (TRVOutlivedAnswer), but for the operation being answered now, whose own
    // answer made the change (a logout refused as an expired login): its
    // handler still takes it. What was asked while nobody was stored stays.
    // True when a wait ended.
    bool forgetMemberWaits(TRVAnswerTicket answeredNow);

private:
    struct Held
    {
        TRVAnswerTicket ticket;
        bool forAMember = false; // asked while a member was stored
        bool operator==(TRVAnswerTicket other) const { return ticket == other; }
    };

    bool memberLeft() const { return m_forTheMember && TRVMemberChange::since(m_member); }
    void followMember();

    QList<Held> m_held;
    bool m_forTheMember = false;
    TRVMemberChange::Count m_member = TRVMemberChange::count();
};
