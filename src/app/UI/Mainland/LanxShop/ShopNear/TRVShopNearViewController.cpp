#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/LanxShop/ShopCell/TRVShopListTable.h"
#include "UI/Mainland/LanxShop/TRVShopEmptyView.h"
#include "UI/Common/Shop/TRVShopOpen.h"

#include "core/Screen.h"

TRVShopNearViewController::TRVShopNearViewController(QObject* parent) : TRVShopViewController(parent) {}

void TRVShopNearViewController::viewDidLoad()
{
    TRVShopViewController::viewDidLoad();
    setTitle(TRVLocalizedString("附近服务点"));
    QWidget* root = view();
    // The screen under the bars, whatever size its view has when it loads (the
    // map sets its points before pushing it): the list's end stays in reach.
    const QRect below = ui::Screen::contentBounds();
    m_tableview = TRVShopListTable::make(root, below, this, this);
    addRightBarButton(std::nullopt, this, [this] { goToShopMap(); },
                      QStringLiteral("navigationbar_button_map_normal"),
                      QStringLiteral("navigationbar_button_map_selected"));
    m_backgroudView = TRVShopEmptyView::make(root, below, TRVLocalizedString("暂无附近服务点信息"));
    m_backgroudView->setHidden(!m_aryShops.isEmpty());
}

// The map is the screen under the list: a second tap or a back tap before
// the close must not take the map with the list.
void TRVShopNearViewController::goToShopMap()
{
    TRVPageUtility::popViewControllerOnTop(this, true);
}

void TRVShopNearViewController::shopListCellDidSelectedGotoShop(TRVShopListTableViewCell* cell)
{
    if (m_delegate)
        TRVShopOpen::routeMap(cell->dataShopinfo(), this);
}

int TRVShopNearViewController::numberOfRows(ui::TableView* table, int section)
{
    Q_UNUSED(table);
    Q_UNUSED(section);
    return static_cast<int>(m_aryShops.size());
}

ui::TableViewCell* TRVShopNearViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    return TRVShopListTable::row(table, shopAt(path.row), this);
}

// Read without copying the points the map shares with the list (thousands, in a long list).
std::optional<TRVShopSummaryItemOutputUIData> TRVShopNearViewController::shopAt(int row) const
{
    if (row < 0 || row >= m_aryShops.size())
        return std::nullopt;
    return m_aryShops.at(row);
}

int TRVShopNearViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    return TRVShopListTable::rowHeight(shopAt(path.row));
}

void TRVShopNearViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    if (path.row < m_aryShops.size())
        TRVShopOpen::detail(m_aryShops.at(path.row), this);
}
