#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// The detail of one service point.
// A placeholder until the screen itself is built: the received list already
// opens it under this name.
class TRVShopDetailsViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    explicit TRVShopDetailsViewController(const QString& storeID, QObject* parent = nullptr)
        : TRVBaseViewController(parent), m_storeID(storeID)
    {
    }

    QString storeID() const { return m_storeID; }

private:
    QString m_storeID;
};
