#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "table/TableViewDelegate.h"

#include <QStringList>

namespace ui {
class TableView;
}

// "服务介绍": the service introduction pages the server lists, by title; a
// row opens its page.
class TRVServiceViewController : public TRVBaseViewController,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate
{
    Q_OBJECT
public:
    explicit TRVServiceViewController(QObject* parent = nullptr);

    // A listed address as the page opens it: web addresses as they are, any
    // other (a path the server gives relative to its endpoint) after `endpoint`.
    static QString pageAddress(const QString& url, const QString& endpoint);

    ui::TableView* serviceTV() const { return m_serviceTV; }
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
    ui::TableView* m_serviceTV = nullptr;
    QStringList m_titleArray;
    QStringList m_urlArray;
};
