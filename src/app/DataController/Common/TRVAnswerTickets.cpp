#include "DataController/Common/TRVAnswerTickets.h"

#include "DataController/Common/TRVOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVOutlivedAnswer.h"

TRVAnswerTicket TRVAnswerTickets::hold(TRVAnswerTicket ticket)
{
    followMember();
    if (ticket && !m_held.contains(ticket))
        m_held.append({ticket, !TRVPersistentManager::getInstance().m_userID().value_or(QString()).isEmpty()});
    return ticket;
}

bool TRVAnswerTickets::take(const TRVOutputUIData* answer)
{
    followMember();
    if (!answer || !holds(answer->ticket()))
        return false;
    m_held.removeOne(answer->ticket());
    // Asked for a member who left: the wait ends here, quietly. What the
    // screen held of that member went with the change; the next member is
    // shown nothing of it, not even "网络异常".
    return answer->ticket() != TRVOutlivedAnswer::ticket();
}

bool TRVAnswerTickets::takeOrUnasked(const TRVOutputUIData* answer)
{
    return answer && (!answer->ticket() || take(answer));
}

bool TRVAnswerTickets::holds(const TRVOutputUIData* answer) const
{
    return answer && answer->ticket() != TRVOutlivedAnswer::ticket() && holds(answer->ticket());
}

bool TRVAnswerTickets::holds(TRVAnswerTicket ticket) const
{
    return ticket && !memberLeft() && m_held.contains(ticket);
}

void TRVAnswerTickets::forget(TRVAnswerTicket ticket) { m_held.removeOne(ticket); }

bool TRVAnswerTickets::forgetMemberWaits(TRVAnswerTicket answeredNow)
{
    return m_held.removeIf([answeredNow](const Held& held) { return held.forAMember && held.ticket != answeredNow; }) > 0;
}

void TRVAnswerTickets::followMember()
{
    if (!memberLeft())
        return;
    m_held.clear();
    m_member = TRVMemberChange::count();
}
