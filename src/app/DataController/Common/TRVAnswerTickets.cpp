#include "DataController/Common/TRVAnswerTickets.h"

#include "DataController/Common/TRVOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "Service/TRVOutlivedAnswer.h"

namespace {

// The holders alive, on the main thread, each from its making to its end.
QList<TRVAnswerTickets*>& holdersAlive()
{
    static QList<TRVAnswerTickets*> holders;
    return holders;
}

} // namespace

TRVAnswerTickets::TRVAnswerTickets(Holding holding) : m_forTheMember(holding == Holding::ForTheMember)
{
    holdersAlive().append(this);
}

// A copy waits for what the original waits for, but its in-progress state is
// its owner's to name.
TRVAnswerTickets::TRVAnswerTickets(const TRVAnswerTickets& other)
    : m_held(other.m_held), m_forTheMember(other.m_forTheMember), m_member(other.m_member)
{
    holdersAlive().append(this);
}

TRVAnswerTickets& TRVAnswerTickets::operator=(const TRVAnswerTickets& other)
{
    m_held = other.m_held;
    m_forTheMember = other.m_forTheMember;
    m_member = other.m_member;
    return *this;
}

TRVAnswerTickets::~TRVAnswerTickets()
{
    holdersAlive().removeOne(this);
}

void TRVAnswerTickets::memberLeft()
{
    const TRVAnswerTicket answeredNow = TRVAnswerTicket::delivering();
    // What a holder's in-progress state runs may make or end holders.
    QList<TRVAnswerTickets*> ended;
    for (TRVAnswerTickets* holder : holdersAlive())
        if (holder->m_waitsEnded && holder->endMemberWaits(answeredNow))
            ended.append(holder);
    for (TRVAnswerTickets* holder : ended)
        if (holdersAlive().contains(holder) && holder->m_waitsEnded && !holder->isWaiting())
            holder->m_waitsEnded();
}

bool TRVAnswerTickets::endMemberWaits(TRVAnswerTicket answeredNow)
{
    if (!m_forTheMember)
        return forgetMemberWaits(answeredNow);
    // The member's operations are forgotten whole, as followMember() does
    // when the holder is next used.
    const bool waited = !m_held.isEmpty();
    m_held.clear();
    m_member = TRVMemberChange::count();
    return waited;
}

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
    return ticket && !memberChanged() && m_held.contains(ticket);
}

void TRVAnswerTickets::forget(TRVAnswerTicket ticket) { m_held.removeOne(ticket); }

bool TRVAnswerTickets::forgetMemberWaits(TRVAnswerTicket answeredNow)
{
    return m_held.removeIf([answeredNow](const Held& held) { return held.forAMember && held.ticket != answeredNow; }) > 0;
}

void TRVAnswerTickets::followMember()
{
    if (!memberChanged())
        return;
    m_held.clear();
    m_member = TRVMemberChange::count();
}
