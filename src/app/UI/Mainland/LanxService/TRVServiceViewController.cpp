#include "UI/Mainland/LanxService/TRVServiceViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/LanxService/TRVServiceWebController.h"

#include "controls/Label.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QUrl>
#include "core/Screen.h"

namespace {
constexpr int kServiceListType = 0;
const QString kCellIdentifier = QStringLiteral("ServiceCellIdentifier");
} // namespace

TRVServiceViewController::TRVServiceViewController(QObject* parent) : TRVBaseViewController(parent) {}

// Secure addresses are web addresses too: putting the endpoint before
// "https://..." would make an address that leads nowhere.
QString TRVServiceViewController::pageAddress(const QString& url, const QString& endpoint)
{
    const QString scheme = QUrl(url).scheme();
    if (url.startsWith(QLatin1String("http://")) || scheme == QLatin1String("https"))
        return url;
    return endpoint + url;
}

void TRVServiceViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("服务介绍"));
    m_serviceTV = new ui::TableView(ui::TableView::Style::Plain, view());
    m_serviceTV->setObjectName(QStringLiteral("serviceTV"));
    m_serviceTV->setGeometry(ui::Screen::contentBounds());
    m_serviceTV->registerCell(kCellIdentifier, [] {
        auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Default, kCellIdentifier);
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        return cell;
    });
    m_serviceTV->setDataSource(this);
    m_serviceTV->setDelegate(this);
    m_serviceTV->show();
    showLoadingView(true);
    registDataControllerListener();
    answerTickets().hold(DCManager().getToolListWithType(kServiceListType));
}

int TRVServiceViewController::numberOfRows(ui::TableView*, int) { return int(m_titleArray.size()); }

int TRVServiceViewController::heightForRow(ui::TableView*, const ui::IndexPath&) { return 45; }

ui::TableViewCell* TRVServiceViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    ui::TableViewCell* cell = table->dequeueReusableCell(kCellIdentifier);
    cell->textLabel()->setText(m_titleArray.value(path.row));
    return cell;
}

void TRVServiceViewController::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    if (path.row < 0 || path.row >= m_titleArray.size())
        return;
    auto* page = new TRVServiceWebController;
    page->setTitleStr(m_titleArray.at(path.row));
    page->setUrlStr(m_urlArray.at(path.row));
    TRVPageUtility::pushViewController(page, this, true);
}

// Only the service list this screen asked for, once: the forbidden-item
// pages' list, or a later list, is not added to the rows.
void TRVServiceViewController::TRVDataController_ToolListDidFinished(const TRVOutputUIData* data)
{
    const auto* record = recordAs<TRVToolListOutputUIData>(data);
    if (!record || !record->isListOfType(kServiceListType) || !answerTickets().take(data))
        return;
    showLoadingView(false);
    if (record->isSuccess()) {
        const QString endpoint = TRVPersistentManager::getInstance().QUBIXUrl();
        for (const TRVToolListItemOutputUIData& entry : record->results()) {
            m_titleArray << entry.title().value_or(QString());
            m_urlArray << pageAddress(entry.url().value_or(QString()), endpoint);
        }
        m_serviceTV->reloadData();
        return;
    }
    TRVMessageAlert::showMessageOf(*record);
}
