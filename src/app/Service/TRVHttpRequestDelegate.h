#pragma once

#include "Service/TRVLifeToken.h"
#include "Service/TRVServiceAnswers.h"
#include "Service/details/TRVHttpAnswer.h"

// The target of the request objects: one method per answer, taking the answer
// of one exchange. The service manager implements them all, forwarding each to
// its observers; the defaults do nothing, so an answer that a target does not
// take is dropped.
class TRVHttpRequestDelegate
{
public:
    virtual ~TRVHttpRequestDelegate() = default;

#define TRV_DECLARE_REQUEST_ANSWER(name) \
    virtual void TRVHttpService_##name(const TRVHttpAnswer&) {}
    TRV_SERVICE_ANSWERS(TRV_DECLARE_REQUEST_ANSWER)
#undef TRV_DECLARE_REQUEST_ANSWER

    std::weak_ptr<const void> lifeWatch() const { return m_lifeToken.watch(); }

private:
    TRVLifeToken m_lifeToken;
};

// One answer method of a request's target, kept as a value.
using TRVRequestAnswer = void (TRVHttpRequestDelegate::*)(const TRVHttpAnswer&);
