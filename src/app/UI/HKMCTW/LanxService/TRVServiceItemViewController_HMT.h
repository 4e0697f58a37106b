#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "table/TableViewDelegate.h"

#include <QStringList>

namespace ui {
class TableView;
}

// The pages of one service family as the server lists them; a row opens its
// page. Only the list this screen asked for fills it.
class TRVServiceItemViewController_HMT : public TRVBaseViewController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate
{
    Q_OBJECT
public:
    explicit TRVServiceItemViewController_HMT(QObject* parent = nullptr);

    void setServiceType(int type) { m_serviceType = type; }
    int serviceType() const { return m_serviceType; }
    ui::TableView* serviceItemTV() const { return m_serviceItemTV; }
    const QStringList& titleArray() const { return m_titleArray; }
    const QStringList& urlArray() const { return m_urlArray; }

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    void TRVDataController_ToolListDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    int m_serviceType = 0;
    ui::TableView* m_serviceItemTV = nullptr;
    QStringList m_titleArray;
    QStringList m_urlArray;
};
