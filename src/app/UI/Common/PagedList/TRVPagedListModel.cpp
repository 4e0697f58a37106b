#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "Common/TRVNotificationNames.h"

#include "NotificationCenter.h"

TRVPagedListModel::TRVPagedListModel(int pageSize, Paging paging, int kind)
    : m_pageSize(pageSize > 0 ? pageSize : 1)
    , m_paging(paging)
    , m_kind(kind)
    , m_memberWatch(std::make_unique<QObject>())
{
    // A page asked for the member who left is awaited no longer from the
    // moment the member changes: what shows that wait ends then, not when
    // (or whether) its answer comes.
    platform::NotificationCenter::defaultCenter().addObserver(
        m_memberWatch.get(), TRVNotificationNames::MemberDidChange,
        [this](const platform::Notification&) { followMember(); });
}

TRVPagedListModel::~TRVPagedListModel() = default;

std::optional<int> TRVPagedListModel::number(const std::optional<QString>& text)
{
    bool ok = false;
    const int value = text ? text->trimmed().toInt(&ok) : 0;
    return ok ? std::optional<int>(value) : std::nullopt;
}

void TRVPagedListModel::followMember()
{
    if (!memberLeft())
        return;
    const bool waited = m_waiting.has_value();
    wait(std::nullopt);
    m_next = 1;
    m_loaded = 0;
    m_member = TRVMemberChange::count();
    if (waited)
        endIndicators();
}

TRVPagedListModel::Request TRVPagedListModel::reload()
{
    followMember();
    wait(Request{m_kind, 1, m_pageSize});
    return *m_waiting;
}

std::optional<TRVPagedListModel::Request> TRVPagedListModel::loadMore()
{
    followMember();
    if (m_waiting)
        return std::nullopt;
    if (!m_next) {
        endIndicators();
        return std::nullopt;
    }
    wait(Request{m_kind, *m_next, m_pageSize});
    return m_waiting;
}

TRVPagedListModel::Request TRVPagedListModel::switchKind(int kind)
{
    followMember();
    m_kind = kind;
    m_loaded = 0;
    m_next = 1;
    return reload();
}

void TRVPagedListModel::wait(std::optional<Request> request)
{
    m_waiting = request;
    m_asked.clear();
}

void TRVPagedListModel::sent(TRVAnswerTicket ticket)
{
    followMember();
    if (m_waiting) {
        m_waiting->ticket = ticket;
        m_asked.clear();
        m_asked.hold(ticket);
    }
}

TRVPagedListModel::Outcome TRVPagedListModel::take(const Answer& answer)
{
    // A page asked for the member who left is nobody's to show.
    followMember();
    if (!m_waiting)
        return Outcome::Ignored;
    // The answer to the list's own request that holds another kind or page
    // than the one asked for shows nothing, but it is the answer: the wait and
    // the indicators end as on a failure.
    const bool sentUnderTicket = m_asked.isWaiting();
    const bool own = sentUnderTicket && !answer.isCache && m_asked.holds(answer.ticket);
    const bool askedPage = !answer.page || *answer.page < 1 || *answer.page == m_waiting->page;
    if (own && (answer.kind != m_waiting->kind || !askedPage)) {
        wait(std::nullopt);
        endIndicators();
        return Outcome::Failed;
    }
    if (answer.kind != m_waiting->kind)
        return Outcome::Ignored;
    if (answer.isCache) {
        // What the device kept of page 1 shows while the server is asked; the
        // wait goes on.
        if (m_waiting->page != 1 || !answer.success || answer.count == 0)
            return Outcome::Ignored;
        m_loaded = answer.count;
        // The rows are the device's, not a page of the server's: until the
        // server answers, no page is loaded, and the page after those of an
        // earlier load would skip the pages between.
        m_next = 1;
        return Outcome::Replace;
    }
    // A request sent under a ticket is answered under it: another screen's
    // request for the same page, or the shell's, is not this list's answer.
    if (sentUnderTicket && !own)
        return Outcome::Ignored;
    // An answer that names its page must name the awaited one; a failed
    // exchange names none and ends the wait of its kind. No request asks for a
    // page below 1: an answer of the awaited kind that names one is the awaited
    // answer, misread, and ends the wait as a failure.
    const bool noPageAsked = answer.page && *answer.page < 1;
    if (answer.page && !noPageAsked && *answer.page != m_waiting->page)
        return Outcome::Ignored;
    const int page = m_waiting->page;
    wait(std::nullopt);
    if (!answer.success || noPageAsked) {
        endIndicators();
        return Outcome::Failed;
    }
    m_loaded = page == 1 ? answer.count : m_loaded + answer.count;
    m_next = pageAfter(page, answer);
    endIndicators();
    return page == 1 ? Outcome::Replace : Outcome::Append;
}

std::optional<int> TRVPagedListModel::pageAfter(int page, const Answer& answer) const
{
    // An empty page ends the list, whatever its totals claim.
    if (answer.count == 0)
        return std::nullopt;
    bool more = answer.count >= m_pageSize;
    if (m_paging == Paging::ByPage && answer.totalPage)
        more = page < *answer.totalPage;
    else if (m_paging == Paging::ByTotal && answer.totalRecord)
        more = m_loaded < *answer.totalRecord;
    return more ? std::optional<int>(page + 1) : std::nullopt;
}

void TRVPagedListModel::stop()
{
    followMember();
    wait(std::nullopt);
    endIndicators();
}

void TRVPagedListModel::endIndicators()
{
    if (m_ended)
        m_ended();
}
