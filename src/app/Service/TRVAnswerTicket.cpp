#include "Service/TRVAnswerTicket.h"

// Operations are started and answers heard on the main thread only; the
// state is per thread all the same, so that a worker never sees the main
// thread's scopes.
namespace {
thread_local quint64 lastIssued = 0;
thread_local TRVAnswerTicket issuingNow;
thread_local TRVAnswerTicket answeringNow;
thread_local TRVAnswerTicket deliveringNow;
} // namespace

// A request the facade sends while it handles an answer (the next step of
// the same exchange) carries on that answer's ticket.
TRVAnswerTicket TRVAnswerTicket::issuing() { return issuingNow ? issuingNow : answeringNow; }

TRVAnswerTicket TRVAnswerTicket::answering() { return answeringNow; }

TRVAnswerTicket TRVAnswerTicket::delivering() { return deliveringNow; }

TRVAnswerTicket::Issuing::Issuing()
    : m_ticket(issuing() ? issuing() : TRVAnswerTicket(++lastIssued))
    , m_outer(issuingNow)
    , m_outerAnswering(answeringNow)
{
    issuingNow = m_ticket;
    answeringNow = {};
}

TRVAnswerTicket::Issuing::~Issuing()
{
    issuingNow = m_outer;
    answeringNow = m_outerAnswering;
}

// The listeners' scope (opened with none) keeps the answer being delivered.
TRVAnswerTicket::Answering::Answering(TRVAnswerTicket ticket) : m_outer(answeringNow), m_outerDelivering(deliveringNow)
{
    answeringNow = ticket;
    if (ticket)
        deliveringNow = ticket;
}

TRVAnswerTicket::Answering::~Answering()
{
    answeringNow = m_outer;
    deliveringNow = m_outerDelivering;
}
