#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"

#include "core/Delegate.h"
#include "table/TableViewDelegate.h"

#include <QString>

namespace ui {
class TableView;
}

// Told which currency the chooser's user took, for the row it was opened for.
class ChangeCurrencyDelegate
{
public:
    virtual ~ChangeCurrencyDelegate() = default;
    virtual void didFinishedSelectCurrencyCode(const QString& code, const QString& description,
                                               const ui::IndexPath& changeIndexPath) = 0;
};

// The currency chooser: eleven currencies, the two in use marked; a tap tells
// the delegate and goes back. The back button tells nothing.
class TRVChangeCurrencyViewController : public TRVBaseViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate
{
    Q_OBJECT
public:
    // A tool for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVChangeCurrencyViewController(QObject* parent = nullptr);

    void setDelegate(ChangeCurrencyDelegate* delegate) { m_delegate = delegate; }
    void setNeedChangeIndexPath(const ui::IndexPath& path) { m_needChangeIndexPath = path; }
    void setSelectedCurrencyCodeFirst(const QString& code) { m_selectedCurrencyCodeFirst = code; }
    void setSelectedCurrencyCodeSecond(const QString& code) { m_selectedCurrencyCodeSecond = code; }
    ui::TableView* currencyTV() const { return m_currencyTV; }

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    ui::Delegate<ChangeCurrencyDelegate> m_delegate;
    // One currency goes to the delegate; the chooser is closing after it.
    TRVPickOnce m_pick;
    ui::IndexPath m_needChangeIndexPath;
    QString m_selectedCurrencyCodeFirst;
    QString m_selectedCurrencyCodeSecond;
    QStringList m_currencyCodeArr;
    QStringList m_currencyDesArr;
    ui::TableView* m_currencyTV = nullptr;
};
