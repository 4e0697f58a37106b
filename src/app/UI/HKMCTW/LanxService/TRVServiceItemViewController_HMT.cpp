#include "UI/HKMCTW/LanxService/TRVServiceItemViewController_HMT.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"
#include "UI/Mainland/LanxService/TRVServiceWebController.h"

#include "controls/Label.h"
#include "core/Screen.h"
#include "overlays/AlertView.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

namespace {
const QString kServiceItemHmtCellIdentifier = QStringLiteral("CellIdentifier_HMT");
} // namespace

TRVServiceItemViewController_HMT::TRVServiceItemViewController_HMT(QObject* parent) : TRVBaseViewController(parent) {}

void TRVServiceItemViewController_HMT::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    m_serviceItemTV = new ui::TableView(ui::TableView::Style::Plain, view());
    m_serviceItemTV->setObjectName(QStringLiteral("serviceItemTV"));
    m_serviceItemTV->setGeometry(ui::Screen::contentBounds());
    m_serviceItemTV->registerCell(kServiceItemHmtCellIdentifier, [] {
        auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Default, kServiceItemHmtCellIdentifier);
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        return cell;
    });
    m_serviceItemTV->setDataSource(this);
    m_serviceItemTV->setDelegate(this);
    m_serviceItemTV->show();
    showLoadingView(true);
    registDataControllerListener();
    answerTickets().hold(DCManager().getToolListWithType(m_serviceType));
}

int TRVServiceItemViewController_HMT::numberOfRows(ui::TableView*, int) { return int(m_titleArray.size()); }

int TRVServiceItemViewController_HMT::heightForRow(ui::TableView*, const ui::IndexPath&) { return 45; }

ui::TableViewCell* TRVServiceItemViewController_HMT::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    ui::TableViewCell* cell = table->dequeueReusableCell(kServiceItemHmtCellIdentifier);
    cell->textLabel()->setText(m_titleArray.value(path.row));
    return cell;
}

void TRVServiceItemViewController_HMT::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    if (path.row < 0 || path.row >= m_titleArray.size())
        return;
    auto* page = new TRVServiceWebController;
    page->setTitleStr(m_titleArray.at(path.row));
    page->setUrlStr(m_urlArray.at(path.row));
    TRVPageUtility::pushViewController(page, this, true);
}

void TRVServiceItemViewController_HMT::TRVDataController_ToolListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return; // another screen's list
    showLoadingView(false);
    const auto* record = recordAs<TRVToolListOutputUIData>(data);
    if (!record)
        return;
    if (record->isSuccess()) {
        const QString endpoint = TRVPersistentManager::getInstance().QUBIXUrl();
        for (const TRVToolListItemOutputUIData& entry : record->results()) {
            m_titleArray << entry.title().value_or(QString());
            m_urlArray << TRVQueryToolRules::linkAddress(entry.url().value_or(QString()), endpoint);
        }
        m_serviceItemTV->reloadData();
        return;
    }
    TRVMessageAlert::showMessageOf(*record);
}
