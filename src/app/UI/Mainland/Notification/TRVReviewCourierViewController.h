#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailItem.h"

// The courier review for one waybill and direction.
// A placeholder until the screen itself is built: the member's waybill
// detail already opens it under this name.
class TRVReviewCourierViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVReviewCourierViewController(const TRVCourierDetailItem& data, QObject* parent = nullptr)
        : TRVBaseViewController(parent), m_data(data)
    {
    }

    const TRVCourierDetailItem& data() const { return m_data; }

private:
    TRVCourierDetailItem m_data;
};
