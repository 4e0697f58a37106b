/*
 * Registers the screen for data-controller answers after the base's own loading.
 */
#include "UI/Common/Shop/TRVShopViewController.h"

void TRVShopViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    registDataControllerListener();
}
