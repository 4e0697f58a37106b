/*
 * Shows a list of titled links fetched from the server and opens the chosen one in a web page. The
 * request's ticket is held when the view loads, and the answer is used only if it matches that
 * ticket. Titles and addresses lie in two arrays that grow together, so one row number serves
 * both. Which list is asked for comes from the subclass through listType().
 */
#include "UI/Common/ServiceList/TRVServiceLinkList.h"

#include "DataController/TRVDataControllerManager.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVMessageAlert.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ServiceList/TRVServiceWebController.h"

#include "controls/Label.h"
#include "core/Screen.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

#include <QRegularExpression>

TRVServiceLinkList::TRVServiceLinkList(const QString& cellIdentifier, const QString& tableName, QObject* parent)
    : TRVBaseViewController(parent), m_cellIdentifier(cellIdentifier), m_tableName(tableName)
{
}

// An address with a scheme and "://" stays as it is; anything else is put straight after the
// endpoint, with no slash added. So "/faq" becomes the endpoint followed by "/faq", and an empty
// address becomes the endpoint itself.
QString TRVServiceLinkList::pageAddress(const QString& url, const QString& endpoint)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (scheme.match(url).hasMatch())
        return url;
    return endpoint + url;
}

ui::TableView* TRVServiceLinkList::makeTable(QWidget* parent, const QString& cellIdentifier, const QString& name,
                                             ui::TableViewDataSource* source, ui::TableViewDelegate* delegate)
{
    auto* table = new ui::TableView(ui::TableView::Style::Plain, parent);
    table->setObjectName(name);
    table->setGeometry(ui::Screen::contentBounds());
    // The lambda copies the identifier, because the table keeps it for cells made after this call
    // has returned.
    table->registerCell(cellIdentifier, [cellIdentifier] {
        auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Default, cellIdentifier);
        cell->setAccessoryType(ui::TableViewCell::Accessory::DisclosureIndicator);
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        return cell;
    });
    table->setDataSource(source);
    table->setDelegate(delegate);
    table->show();
    return table;
}

void TRVServiceLinkList::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    m_table = makeTable(view(), m_cellIdentifier, m_tableName, this, this);
    showLoadingView(true);
    // The list listens before it asks, so the answer cannot come before there is someone to hear
    // it.
    registDataControllerListener();
    answerTickets().hold(DCManager().getToolListWithType(listType()));
}

int TRVServiceLinkList::numberOfRows(ui::TableView*, int) { return int(m_titleArray.size()); }

int TRVServiceLinkList::heightForRow(ui::TableView*, const ui::IndexPath&) { return RowHeight; }

ui::TableViewCell* TRVServiceLinkList::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    ui::TableViewCell* cell = table->dequeueReusableCell(m_cellIdentifier);
    // value() gives an empty title for a row outside the array, where at() would assert.
    cell->textLabel()->setText(m_titleArray.value(path.row));
    return cell;
}

void TRVServiceLinkList::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    // Checking against the titles covers the addresses too, as both arrays have the same length.
    if (path.row < 0 || path.row >= m_titleArray.size())
        return;
    auto* page = new TRVServiceWebController;
    page->setTitleStr(m_titleArray.at(path.row));
    page->setUrlStr(m_urlArray.at(path.row));
    TRVPageUtility::pushViewController(page, this, true);
}

// Only the list this screen asked for, once: another screen's list (the
// forbidden-item pages', another family's) or a later one adds no rows.
void TRVServiceLinkList::TRVDataController_ToolListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    // Comes after the ticket check, so another screen's answer leaves the loading view up, and
    // before the checks below, so a failed answer takes it down too.
    showLoadingView(false);
    const auto* record = recordAs<TRVToolListOutputUIData>(data);
    if (!record)
        return;
    if (!record->isSuccess()) {
        TRVMessageAlert::showMessageOf(this, *record);
        return;
    }
    const QString endpoint = TRVPersistentManager::getInstance().QUBIXUrl();
    for (const TRVToolListItemOutputUIData& entry : record->results()) {
        // A missing title or address is stored as a value all the same; skipping one would shift
        // the later rows onto the wrong pages.
        m_titleArray << entry.title().value_or(QString());
        m_urlArray << pageAddress(entry.url().value_or(QString()), endpoint);
    }
    m_table->reloadData();
}
