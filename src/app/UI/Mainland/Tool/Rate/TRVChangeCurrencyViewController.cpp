/*
 * Copies the currency table into two parallel lists, codes and names, when the view loads, and
 * serves one row for each entry. A row is marked when its code equals one of the two codes set by
 * the opener, and a tap hands the code, the name and the opener's index path to the delegate
 * before the screen goes back. The setters do not reload the list, so the opener calls them before
 * the screen is shown.
 */
#include "UI/Mainland/Tool/Rate/TRVChangeCurrencyViewController.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVDataController.h"
#include "UI/Common/QueryTool/TRVQueryToolRules.h"
#include "UI/Mainland/Tool/Rate/TRVRateCell.h"

#include "controls/Label.h"
#include "table/TableView.h"
#include "core/Screen.h"

namespace {
const QString kCurrencyCellIdentifier = QStringLiteral("CurrencyCellIdentifier");
}

TRVChangeCurrencyViewController::TRVChangeCurrencyViewController(QObject* parent) : TRVBaseViewController(parent) {}

void TRVChangeCurrencyViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("切换货币"));
    // Both lists grow in the same pass, so one row number fits both; they are filled before the
    // table gets its data source.
    for (const TRVQueryToolRules::Currency& currency : TRVQueryToolRules::currencies()) {
        m_currencyCodeArr << QString::fromLatin1(currency.code);
        m_currencyDesArr << TRVDataController::localizedText(QString::fromUtf8(currency.name));
    }
    m_currencyTV = new ui::TableView(ui::TableView::Style::Plain, view());
    m_currencyTV->setObjectName(QStringLiteral("currencyTV"));
    m_currencyTV->setGeometry(ui::Screen::contentBounds());
    m_currencyTV->registerCell(kCurrencyCellIdentifier, [] { return new TRVCurrencyCell(kCurrencyCellIdentifier); });
    m_currencyTV->setDataSource(this);
    m_currencyTV->setDelegate(this);
    m_currencyTV->show();
}

int TRVChangeCurrencyViewController::numberOfRows(ui::TableView*, int) { return int(m_currencyCodeArr.size()); }

int TRVChangeCurrencyViewController::heightForRow(ui::TableView*, const ui::IndexPath&) { return 52; }

ui::TableViewCell* TRVChangeCurrencyViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    // The cast relies on the registration above, which makes only TRVCurrencyCell under this
    // identifier.
    auto* cell = static_cast<TRVCurrencyCell*>(table->dequeueReusableCell(kCurrencyCellIdentifier));
    const QString code = m_currencyCodeArr.value(path.row);
    cell->currencyLbl()->setText(
        TRVQueryToolRules::currencyLabel(code, m_currencyDesArr.value(path.row), TRVDeviceInfo::getLanguageCode()));
    // Set both ways for each row, since a reused cell may still show the mark of its former
    // currency.
    cell->markLbl()->setVisible(code == m_selectedCurrencyCodeFirst || code == m_selectedCurrencyCodeSecond);
    return cell;
}

void TRVChangeCurrencyViewController::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    // at() below requires a valid index, unlike value() in cellForRow, which gives an empty string
    // when out of range.
    if (path.row < 0 || path.row >= m_currencyCodeArr.size())
        return;
    m_pick.handOverAndPop(this, [this, &path] {
        if (m_delegate)
            m_delegate->didFinishedSelectCurrencyCode(m_currencyCodeArr.at(path.row), m_currencyDesArr.at(path.row),
                                                      m_needChangeIndexPath);
    });
}
