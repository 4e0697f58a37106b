#pragma once

#include <QtGlobal>

// The name of one operation a screen started, handed back by the facade and
// carried by every answer of the requests that operation sent, so that a
// screen can tell its own answers from the answers of other screens (all
// listeners hear all answers). Tickets are numbered from 1 on the main
// thread; 0 is no ticket: the answers no screen asked for (pushes, cached
// first pages, the shell's own fetches).
//
// How a ticket travels: an Issuing scope, opened by the facade operation,
// gives every request made inside it the scope's ticket; the request hands it
// back with its answer; the service manager opens an Answering scope while
// the observers hear that answer, and the facade stamps the ticket on the
// records it broadcasts then.
class TRVAnswerTicket
{
public:
    constexpr TRVAnswerTicket() = default;
    constexpr explicit TRVAnswerTicket(quint64 value) : m_value(value) {}

    constexpr quint64 value() const { return m_value; }
    constexpr bool isNone() const { return m_value == 0; }
    constexpr explicit operator bool() const { return m_value != 0; }
    constexpr bool operator==(const TRVAnswerTicket&) const = default;

    // The ticket requests made now are given: the innermost Issuing scope's,
    // else the answer's being handled (the facade's next step of one
    // exchange), else none.
    static TRVAnswerTicket issuing();
    // The ticket of the answer being delivered now; none while an operation
    // is issuing (a cached page it broadcasts belongs to no request).
    static TRVAnswerTicket answering();
    // The ticket of the answer whose handling is under way, also while its
    // listeners hear it (when answering() is none, so that what they start is
    // their own): a change the answer itself makes (an expired login it
    // reports) leaves the wait for this answer to its handler.
    static TRVAnswerTicket delivering();

    // Opened by a facade operation: a fresh ticket, or the ticket requests are
    // given now (an operation that starts another, or the facade's next step
    // while it handles an answer, goes on under the first one's ticket).
    // Listeners hear a broadcast with no answer open (see
    // TRVDataControllerManager::send), so an operation a screen starts from
    // its listener gets a fresh ticket.
    class Issuing;
    // Opened while an answer reaches its listeners.
    class Answering;

private:
    quint64 m_value = 0;
};

class TRVAnswerTicket::Issuing
{
public:
    Issuing();
    ~Issuing();
    Issuing(const Issuing&) = delete;
    Issuing& operator=(const Issuing&) = delete;
    TRVAnswerTicket ticket() const { return m_ticket; }

private:
    TRVAnswerTicket m_ticket;
    TRVAnswerTicket m_outer;
    TRVAnswerTicket m_outerAnswering;
};

class TRVAnswerTicket::Answering
{
public:
    explicit Answering(TRVAnswerTicket ticket);
    ~Answering();
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

private:
    TRVAnswerTicket m_outer;
    TRVAnswerTicket m_outerDelivering;
};
