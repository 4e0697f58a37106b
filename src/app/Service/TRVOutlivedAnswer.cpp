#include "Service/TRVOutlivedAnswer.h"

namespace {
// Answers are heard on the main thread only.
thread_local TRVAnswerTicket outlivedNow;
} // namespace

TRVAnswerTicket TRVOutlivedAnswer::ticket() { return outlivedNow; }

TRVOutlivedAnswer::Scope::Scope(TRVAnswerTicket outlived) : m_outer(outlivedNow) { outlivedNow = outlived; }

TRVOutlivedAnswer::Scope::~Scope() { outlivedNow = m_outer; }
