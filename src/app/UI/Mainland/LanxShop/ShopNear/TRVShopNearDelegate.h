#pragma once
#include <QtGlobal>

// Told when the nearby list wants a walking route to a point.
class TRVShopNearDelegate
{
public:
    virtual ~TRVShopNearDelegate() = default;
    virtual void shopNearSelectedGoToShop(double latitude, double longitude)
    {
        Q_UNUSED(latitude);
        Q_UNUSED(longitude);
    }
};
