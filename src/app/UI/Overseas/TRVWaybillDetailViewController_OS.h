#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// The overseas waybill detail of one waybill number.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVWaybillDetailViewController_OS : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVWaybillDetailViewController_OS(const QString& waybillID, QObject* parent = nullptr)
        : TRVBaseViewController(parent), m_waybillID(waybillID)
    {
    }

    QString waybillID() const { return m_waybillID; }

private:
    QString m_waybillID;
};
