#pragma once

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
class TRVAnswerTickets
{
public:
    // Keeps the ticket of an operation just started and gives it back; none is not kept.
    TRVAnswerTicket hold(TRVAnswerTicket ticket);
    // True when the answer is to an operation held here; its ticket is forgotten.
    bool take(const TRVOutputUIData* answer);
    // True when the answer is to an operation held here, which stays held
    // (an operation answered by several broadcasts).
    bool holds(const TRVOutputUIData* answer) const;
    bool holds(TRVAnswerTicket ticket) const;
    bool isWaiting() const { return !m_held.isEmpty(); }
    // Gives up waiting for one operation, or for all (the screen starts over or leaves).
    void forget(TRVAnswerTicket ticket);
    void clear() { m_held.clear(); }

private:
    QList<TRVAnswerTicket> m_held;
};
