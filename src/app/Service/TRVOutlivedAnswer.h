#pragma once

#include "Service/TRVAnswerTicket.h"

// The operation whose answer is being heard now, when that answer was asked
// for a member who had left by the time it came (a logout, an expired login,
// another member's login since). The operation is nobody's any more: the
// screen that waits for it ends its wait and shows nothing of it, not even
// "网络异常" (TRVAnswerTickets::take). The service layer decides it as it
// hears the answer, and it holds while the answer is handled, a login the
// answer stores included.
class TRVOutlivedAnswer
{
public:
    TRVOutlivedAnswer() = delete;

    // The ticket of the answer being heard now when it outlived its member; none otherwise.
    static TRVAnswerTicket ticket();

    // Opened by the service layer while an answer reaches its observers.
    class Scope
    {
    public:
        explicit Scope(TRVAnswerTicket outlived);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TRVAnswerTicket m_outer;
    };
};
