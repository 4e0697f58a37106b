#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// The Hong Kong waybill detail of one waybill number.
// A placeholder until the screen itself is built: the shell already creates it
// under this name.
class TRVWaybillDetailViewController_HK : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVWaybillDetailViewController_HK(const QString& waybillID, int waybillType,
                                               QObject* parent = nullptr)
        : TRVBaseViewController(parent), m_waybillID(waybillID), m_waybillType(waybillType)
    {
    }

    QString waybillID() const { return m_waybillID; }
    int waybillType() const { return m_waybillType; }

private:
    QString m_waybillID;
    int m_waybillType = 0;
};
