#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// The public detail of one waybill number.
// A placeholder until the screen itself is built: the home screen already
// opens it under this name.
class TRVSearchWaybillDetailViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVSearchWaybillDetailViewController(const QString& waybillID, QObject* parent = nullptr)
        : TRVBaseViewController(parent), m_waybillID(waybillID)
    {
    }
    QString waybillID() const { return m_waybillID; }

private:
    QString m_waybillID;
};
