#pragma once

#include "Service/TRVLifeToken.h"

#include "Error.h"

#include <QVariantMap>

// Hears, on the main thread, the end of every job of the upload queue: the
// error and result of the answer that ended it, or the queue's refusal of a
// job (-50000). The queue never keeps its delegate alive.
class TRVUploadMediaQueueDelegate
{
public:
    virtual ~TRVUploadMediaQueueDelegate() = default;

    virtual void TRVUploadMediaQueue_OnResult(const platform::Error& error, const QVariantMap& result) = 0;

    std::weak_ptr<const void> lifeWatch() const { return m_lifeToken.watch(); }

private:
    TRVLifeToken m_lifeToken;
};
