#include "DataController/Common/TRVAnswerTickets.h"

#include "DataController/Common/TRVOutputUIData.h"

TRVAnswerTicket TRVAnswerTickets::hold(TRVAnswerTicket ticket)
{
    followMember();
    if (ticket && !m_held.contains(ticket))
        m_held.append(ticket);
    return ticket;
}

bool TRVAnswerTickets::take(const TRVOutputUIData* answer)
{
    followMember();
    if (!holds(answer))
        return false;
    m_held.removeOne(answer->ticket());
    return true;
}

bool TRVAnswerTickets::takeOrUnasked(const TRVOutputUIData* answer)
{
    return answer && (!answer->ticket() || take(answer));
}

bool TRVAnswerTickets::holds(const TRVOutputUIData* answer) const { return answer && holds(answer->ticket()); }

bool TRVAnswerTickets::holds(TRVAnswerTicket ticket) const
{
    return ticket && !memberLeft() && m_held.contains(ticket);
}

void TRVAnswerTickets::forget(TRVAnswerTicket ticket) { m_held.removeOne(ticket); }

void TRVAnswerTickets::followMember()
{
    if (!memberLeft())
        return;
    m_held.clear();
    m_member = TRVMemberChange::count();
}
