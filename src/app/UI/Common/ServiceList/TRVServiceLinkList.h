#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "table/TableViewDelegate.h"

#include <QStringList>

namespace ui {
class TableView;
}

// A list of service pages the server configures (its tool list of one
// type): a row a page, by title; a row opens its page. Only the list this
// screen asked for fills it, once; a refusal shows the server's message.
// The mainland's "服务介绍" and each Hong Kong, Macau and Taiwan service
// family are such a list, of their own type and row identifier.
class TRVServiceLinkList : public TRVBaseViewController, public ui::TableViewDataSource, public ui::TableViewDelegate
{
    Q_OBJECT
public:
    // Pages for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int RowHeight = 45;

    // A listed address as its page opens it: "http://..." and any other
    // address with a scheme of its own as it is (an endpoint before
    // "https://..." would make an address that leads nowhere), anything else
    // a path the server gives relative to `endpoint`, after it.
    static QString pageAddress(const QString& url, const QString& endpoint);
    // The plain table of such lists: rows of one height with a disclosure
    // mark, no selection colour, over the whole content area.
    static ui::TableView* makeTable(QWidget* parent, const QString& cellIdentifier, const QString& name,
                                    ui::TableViewDataSource* source, ui::TableViewDelegate* delegate);

    const QStringList& titleArray() const { return m_titleArray; }
    const QStringList& urlArray() const { return m_urlArray; }

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

    void TRVDataController_ToolListDidFinished(const TRVOutputUIData* data) override;

protected:
    TRVServiceLinkList(const QString& cellIdentifier, const QString& tableName, QObject* parent);

    void viewDidLoad() override;
    ui::TableView* table() const { return m_table; }
    // The tool list type asked for.
    virtual int listType() const = 0;

private:
    const QString m_cellIdentifier;
    const QString m_tableName;
    ui::TableView* m_table = nullptr;
    QStringList m_titleArray;
    QStringList m_urlArray;
};
