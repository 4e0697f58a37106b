/*
 * Shows a fixed menu of service families and opens the list of pages for the chosen one. The
 * country code is read once, when the view loads, and serves both the titles and the family types,
 * so the two agree even if the setting changes later. With code 0 the titles stay empty and the
 * table has no rows.
 */
#include "UI/HKMCTW/LanxService/TRVServiceViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ServiceList/TRVServiceLinkList.h"
#include "UI/HKMCTW/LanxService/TRVServiceItemViewController_HMT.h"

#include "controls/Label.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

namespace {
const QString kServiceHmtCellIdentifier = QStringLiteral("ServiceCellIdentifier_HMT");
} // namespace

TRVServiceViewController_HMT::TRVServiceViewController_HMT(QObject* parent) : TRVBaseViewController(parent)
{
    setTitle(TRVLocalizedString("澜迅服务"));
}

// The last row depends on the country: row 3 gives 5 for code 1, but 3 for code 2. The default
// branch also takes in rows outside the menu, so callers check the range first.
int TRVServiceViewController_HMT::serviceTypeForRow(int row, int countryCode)
{
    switch (row) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 4;
    default:
        return countryCode == 1 ? 5 : 3;
    }
}

void TRVServiceViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    m_countryCode = DCManager().countryCode();
    if (m_countryCode != 0) {
        m_titleArr = {TRVLocalizedString("产品介绍"), TRVLocalizedString("增值服务"), TRVLocalizedString("电商物流"),
                      m_countryCode == 1 ? TRVLocalizedString("自寄自取服务") : TRVLocalizedString("物流解决方案")};
    }
    m_serviceTV = TRVServiceLinkList::makeTable(view(), kServiceHmtCellIdentifier, QStringLiteral("serviceTV"), this, this);
}

int TRVServiceViewController_HMT::numberOfRows(ui::TableView*, int) { return int(m_titleArr.size()); }

int TRVServiceViewController_HMT::heightForRow(ui::TableView*, const ui::IndexPath&) { return TRVServiceLinkList::RowHeight; }

ui::TableViewCell* TRVServiceViewController_HMT::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    ui::TableViewCell* cell = table->dequeueReusableCell(kServiceHmtCellIdentifier);
    // value() gives an empty text for a row outside the list, where at() would assert.
    cell->textLabel()->setText(m_titleArr.value(path.row));
    return cell;
}

void TRVServiceViewController_HMT::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    if (path.row < 0 || path.row >= m_titleArr.size())
        return;
    auto* items = new TRVServiceItemViewController_HMT;
    // Title and type are set before the push, because the list needs its type before its view
    // loads.
    items->setTitle(m_titleArr.at(path.row));
    items->setServiceType(serviceTypeForRow(path.row, m_countryCode));
    TRVPageUtility::pushViewController(items, this, true);
}
