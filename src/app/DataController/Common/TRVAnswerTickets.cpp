#include "DataController/Common/TRVAnswerTickets.h"

#include "DataController/Common/TRVOutputUIData.h"

TRVAnswerTicket TRVAnswerTickets::hold(TRVAnswerTicket ticket)
{
    if (ticket && !m_held.contains(ticket))
        m_held.append(ticket);
    return ticket;
}

bool TRVAnswerTickets::take(const TRVOutputUIData* answer)
{
    if (!holds(answer))
        return false;
    m_held.removeOne(answer->ticket());
    return true;
}

bool TRVAnswerTickets::holds(const TRVOutputUIData* answer) const { return answer && holds(answer->ticket()); }

bool TRVAnswerTickets::holds(TRVAnswerTicket ticket) const { return ticket && m_held.contains(ticket); }

void TRVAnswerTickets::forget(TRVAnswerTicket ticket) { m_held.removeOne(ticket); }
