#pragma once

#include "Service/TRVLifeToken.h"
#include "Service/details/TRVHttpAnswer.h"

// Hears the end of the one job an upload worker runs, with the answer that ended it.
class TRVUploadMediaImpDelegate
{
public:
    virtual ~TRVUploadMediaImpDelegate() = default;

    virtual void TRVUploadMediaImp_OnResult(const TRVHttpAnswer& answer) = 0;

    std::weak_ptr<const void> lifeWatch() const { return m_lifeToken.watch(); }

private:
    TRVLifeToken m_lifeToken;
};
