#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailItem.h"

// The courier card of one courier, the same in every region.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVCourierDetailViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVCourierDetailViewController(const TRVCourierDetailItem& data, QObject* parent = nullptr)
        : TRVBaseViewController(parent), m_data(data)
    {
    }

    const TRVCourierDetailItem& data() const { return m_data; }

private:
    TRVCourierDetailItem m_data;
};
