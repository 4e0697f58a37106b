#include "UI/Mainland/LanxShop/ShopNear/TRVShopNearViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/LanxShop/TRVShopEmptyView.h"
#include "UI/Mainland/LanxShop/TRVShopOpen.h"

TRVShopNearViewController::TRVShopNearViewController(QObject* parent) : TRVShopViewController(parent) {}

void TRVShopNearViewController::viewDidLoad()
{
    TRVShopViewController::viewDidLoad();
    setTitle(TRVLocalizedString("附近服务点"));
    QWidget* root = view();
    const QRect below(0, 0, root->width(), root->height());
    m_tableview = new ui::TableView(ui::TableView::Style::Plain, root);
    m_tableview->setObjectName(QStringLiteral("tableview"));
    m_tableview->setGeometry(below);
    m_tableview->setBackgroundColor(QColor(242, 242, 242));
    m_tableview->registerCell(TRVShopListTableViewCell::reuseIdentifier(), [] { return new TRVShopListTableViewCell; });
    m_tableview->setSeparatorStyle(ui::TableView::Separator::None);
    m_tableview->setDataSource(this);
    m_tableview->setDelegate(this);
    addRightBarButton(QString(), this, [this] { goToShopMap(); },
                      QStringLiteral("navigationbar_button_map_normal"),
                      QStringLiteral("navigationbar_button_map_selected"));
    m_backgroudView = TRVShopEmptyView::make(root, below, TRVLocalizedString("暂无附近服务点信息"));
    m_backgroudView->setHidden(!m_aryShops.isEmpty());
}

void TRVShopNearViewController::goToShopMap()
{
    TRVPageUtility::popViewController(navigationController(), true);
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
    auto* cell = static_cast<TRVShopListTableViewCell*>(
        table->dequeueReusableCell(TRVShopListTableViewCell::reuseIdentifier()));
    if (path.row < m_aryShops.size())
        cell->setDataShopinfo(m_aryShops[path.row]);
    cell->setDelegate(this);
    return cell;
}

int TRVShopNearViewController::heightForRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    Q_UNUSED(path);
    return TRVShopListTableViewCell::Height;
}

void TRVShopNearViewController::didSelectRow(ui::TableView* table, const ui::IndexPath& path)
{
    Q_UNUSED(table);
    if (path.row < m_aryShops.size())
        TRVShopOpen::detail(m_aryShops[path.row], this);
}
