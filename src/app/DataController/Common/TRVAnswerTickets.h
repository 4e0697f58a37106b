#pragma once

#include "Persistence/TRVMemberChange.h"
#include "Service/TRVAnswerTicket.h"

#include <QList>

#include <functional>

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

    explicit TRVAnswerTickets(Holding holding = Holding::AnyMember);
    TRVAnswerTickets(const TRVAnswerTickets& other);
    TRVAnswerTickets& operator=(const TRVAnswerTickets& other);
    ~TRVAnswerTickets();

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
    bool isWaiting() const { return !memberChanged() && !m_held.isEmpty(); }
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
    // What ends the holder's in-progress state (a loading view, a button
    // kept untouchable) once its waits end with the member who left and it
    // waits for nothing else.
    void onMemberWaitsEnded(std::function<void()> ended) { m_waitsEnded = std::move(ended); }

    // The member who was stored has just left: every holder alive that shows
    // its waits in progress (onMemberWaitsEnded()) gives up its waits for
    // that member at once, as forgetMemberWaits() tells (a holder
    // `ForTheMember` all of them), and those whose waits so ended and wait
    // for nothing else run their onMemberWaitsEnded(). Other holders end
    // them as they are next used (an answer for the member who left is not
    // taken, TRVOutlivedAnswer). The change of the
    // stored member calls it before the change is announced, so that the
    // screens hearing the announcement find no wait of the member who left.
    static void memberLeft();

private:
    struct Held
    {
        TRVAnswerTicket ticket;
        bool forAMember = false; // asked while a member was stored
        bool operator==(TRVAnswerTicket other) const { return ticket == other; }
    };

    bool memberChanged() const { return m_forTheMember && TRVMemberChange::since(m_member); }
    void followMember();

    bool endMemberWaits(TRVAnswerTicket answeredNow);

    QList<Held> m_held;
    bool m_forTheMember = false;
    std::function<void()> m_waitsEnded;
    TRVMemberChange::Count m_member = TRVMemberChange::count();
};
