/*
 * Registers for data-controller answers once the base class has loaded.
 */
#include "UI/Mainland/LanxShop/TRVShopViewController.h"

void TRVShopViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    registDataControllerListener();
}
