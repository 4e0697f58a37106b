/*
 * Gives the shared link list its cell identifier and its table's name.
 */
#include "UI/HKMCTW/LanxService/TRVServiceItemViewController_HMT.h"

TRVServiceItemViewController_HMT::TRVServiceItemViewController_HMT(QObject* parent)
    : TRVServiceLinkList(QStringLiteral("CellIdentifier_HMT"), QStringLiteral("serviceItemTV"), parent)
{
}
