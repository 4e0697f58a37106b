/*
 * Walks one table through four levels of place by swapping its rows, not by pushing further pages.
 * show() loads the rows of a level with a query keyed by what m_place already holds, and
 * didSelectRow() stores the tapped row in m_place before it calls show() for the next level.
 * m_level and m_rows have to change together, since the cells read both. finish() ends the choice
 * after a county or as soon as a level comes up empty.
 */
#include "UI/Common/QueryTool/TRVRegionChoiceViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Label.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"
#include "core/Screen.h"

namespace {
const QString kCellIdentifier = QStringLiteral("RegionChoiceCell");

// Turns the rows of a database table into the common type that m_rows holds, in the order the
// query gave them.
template <class Table> QList<TRVRegionPersistentData> places(const QList<Table>& rows)
{
    QList<TRVRegionPersistentData> result;
    for (const Table& row : rows) {
        TRVRegionPersistentData place;
        place.setPlace(row);
        result << place;
    }
    return result;
}
} // namespace

TRVRegionChoiceViewController::TRVRegionChoiceViewController(int owner, int moduleType, Chosen chosen, QObject* parent)
    : TRVBaseViewController(parent), m_owner(owner), m_moduleType(moduleType), m_chosen(std::move(chosen))
{
}

void TRVRegionChoiceViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("选择地区"));
    m_table = new ui::TableView(ui::TableView::Style::Plain, view());
    m_table->setObjectName(QStringLiteral("regionTable"));
    m_table->setGeometry(ui::Screen::contentBounds());
    m_table->setRowHeight(44);
    m_table->registerCell(kCellIdentifier, [] { return new ui::TableViewCell(ui::TableViewCell::Style::Default, kCellIdentifier); });
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->show();
    // Comes last: show() uses m_table without a null check, and the reload it causes relies on the
    // cell, data source and delegate set above.
    show(Level::Country);
}

// Needs m_place filled for the levels above the one asked for, and reloads only once both the
// level and its rows are in place.
void TRVRegionChoiceViewController::show(Level level)
{
    using Table = TRVRegionPersistentData_zh_Hans;
    m_level = level;
    switch (level) {
    case Level::Country:
        m_rows = places(Table::allCountrys());
        break;
    case Level::Province:
        m_rows = places(Table::provincesByCountryID(m_place.country_id()));
        break;
    case Level::City:
        m_rows = places(Table::citysByProvinceID(m_place.province_id(), m_place.country_id()));
        break;
    case Level::County:
        // Counties are looked up by the name of the city, not its id, so m_place must hold the
        // name as the city row gave it.
        m_rows = places(Table::countiesByCityID(m_place.city_name(), m_place.country_id()));
        break;
    }
    m_table->reloadData();
}

QString TRVRegionChoiceViewController::nameOf(const TRVRegionPersistentData& row) const
{
    switch (m_level) {
    case Level::Country:
        return row.country_name();
    case Level::Province:
        return row.province_name();
    case Level::City:
        return row.city_name();
    case Level::County:
        return row.county_name();
    }
    return QString();
}

int TRVRegionChoiceViewController::numberOfRows(ui::TableView*, int) { return int(m_rows.size()); }

ui::TableViewCell* TRVRegionChoiceViewController::cellForRow(ui::TableView* table, const ui::IndexPath& path)
{
    ui::TableViewCell* cell = table->dequeueReusableCell(kCellIdentifier);
    cell->textLabel()->setText(nameOf(m_rows.at(path.row)));
    // A county leads to no further list, so its rows carry no arrow.
    cell->setAccessoryType(m_level == Level::County ? ui::TableViewCell::Accessory::None
                                                    : ui::TableViewCell::Accessory::DisclosureIndicator);
    return cell;
}

// Each level keeps what was chosen above it; a level with no places below
// ends the choice where it is (a city without counties, a country without provinces).
void TRVRegionChoiceViewController::didSelectRow(ui::TableView*, const ui::IndexPath& path)
{
    if (path.row < 0 || path.row >= m_rows.size())
        return;
    // A copy, so that it does not depend on m_rows, which show() replaces below.
    const TRVRegionPersistentData row = m_rows.at(path.row);
    switch (m_level) {
    case Level::Country:
        // A country starts a fresh place, so nothing from an earlier choice can stay beside it.
        m_place = TRVRegionPersistentData();
        m_place.setCountry_id(row.country_id());
        m_place.setCountry_name(row.country_name());
        show(Level::Province);
        break;
    case Level::Province:
        m_place.setProvince_id(row.province_id());
        m_place.setProvince_name(row.province_name());
        show(Level::City);
        break;
    case Level::City:
        m_place.setCity_id(row.city_id());
        m_place.setCity_name(row.city_name());
        show(Level::County);
        break;
    case Level::County:
        m_place.setCounty_id(row.county_id());
        m_place.setCounty_name(row.county_name());
        finish();
        return;
    }
    // m_rows now belongs to the level just opened. For a country without provinces
    // show(Level::Province) leaves it empty, and the place handed back has only the id and name of
    // the country set.
    if (m_rows.isEmpty())
        finish();
}

void TRVRegionChoiceViewController::finish()
{
    // The callback gets the place before the page is popped; an empty one is allowed and the page
    // just closes.
    if (m_chosen)
        m_chosen(m_place, m_owner);
    TRVPageUtility::popViewController(navigationController(), true);
}
