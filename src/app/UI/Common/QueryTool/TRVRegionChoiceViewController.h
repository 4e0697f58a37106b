#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "DataController/Address/DataModel/Persistence/TRVRegionPersistentData.h"

#include "table/TableViewDelegate.h"

#include <QList>

#include <functional>

namespace ui {
class TableView;
}

// The query tools' way to a region: a list that goes from the countries of
// the local region database to a province, a city and a county, and hands
// the place back with its owner, then pops itself. (The tools open it through
// TRVQueryToolScaffold::pickRegion, the one place that names it.)
class TRVRegionChoiceViewController : public TRVBaseViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate
{
    Q_OBJECT
public:
    using Chosen = std::function<void(const TRVRegionPersistentData& region, int owner)>;
    enum class Level { Country, Province, City, County };

    TRVRegionChoiceViewController(int owner, int moduleType, Chosen chosen, QObject* parent = nullptr);

    Level level() const { return m_level; }
    int moduleType() const { return m_moduleType; }
    ui::TableView* tableView() const { return m_table; }

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void show(Level level);
    QString nameOf(const TRVRegionPersistentData& row) const;
    void finish();

    int m_owner;
    int m_moduleType;
    Chosen m_chosen;
    Level m_level = Level::Country;
    QList<TRVRegionPersistentData> m_rows;
    TRVRegionPersistentData m_place;
    ui::TableView* m_table = nullptr;
};
