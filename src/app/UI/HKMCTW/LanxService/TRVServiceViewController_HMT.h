#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "table/TableViewDelegate.h"

#include <QStringList>

namespace ui {
class TableView;
}

// "澜迅服务" of Hong Kong, Macau and Taiwan (and of overseas members): four
// service families fixed by the country; a row lists that family's pages.
class TRVServiceViewController_HMT : public TRVBaseViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate
{
    Q_OBJECT
public:
    // Pages for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVServiceViewController_HMT(QObject* parent = nullptr);

    // The family type a row asks for: 0, 1, 4, then 5 in Taiwan, else 3.
    static int serviceTypeForRow(int row, int countryCode);

    ui::TableView* serviceTV() const { return m_serviceTV; }
    const QStringList& titleArr() const { return m_titleArr; }

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    ui::TableView* m_serviceTV = nullptr;
    QStringList m_titleArr;
    int m_countryCode = 0;
};
