/*
 * Feeds the shared service link list its cell identifier and table name, then titles the screen
 * once the base has loaded.
 */
#include "UI/Mainland/LanxService/TRVServiceViewController.h"

#include "Common/TRVLocalizedString.h"

TRVServiceViewController::TRVServiceViewController(QObject* parent)
    : TRVServiceLinkList(QStringLiteral("ServiceCellIdentifier"), QStringLiteral("serviceTV"), parent)
{
}

void TRVServiceViewController::viewDidLoad()
{
    TRVServiceLinkList::viewDidLoad();
    setTitle(TRVLocalizedString("服务介绍"));
}
