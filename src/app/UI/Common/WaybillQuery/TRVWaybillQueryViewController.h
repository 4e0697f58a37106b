#pragma once

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "table/TableView.h"

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVCellClass.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"

#include "overlays/AlertView.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QList>
#include <QPointer>

#include <memory>

class TRVCodeScanViewController;
namespace ui {
class BarButtonItem;
}

// The track-a-shipment screen of every region: one 12-digit number typed or
// scanned opens the region's public waybill page; below, the numbers answered
// before (newest first, with the member's memo) can be opened again, swiped
// away or cleared. The screen itself asks the server nothing. A region's
// screen says which page opens and may add to the keyboard's bar.
class TRVWaybillQueryViewController : public TRVBaseViewController,
                                      public ui::TextFieldDelegate,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate,
                                      public ui::AlertViewDelegate
{
    Q_OBJECT
public:
    // The query history is the device's, kept for whoever uses it.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int SearchDelayMs = 200;
    static constexpr int RowHeight = 50;
    static constexpr int HeaderHeight = 30;
    static constexpr int FooterHeight = 50;
    static constexpr int FadeInMs = 300;

    explicit TRVWaybillQueryViewController(int clearAlertTag, QObject* parent = nullptr);
    ~TRVWaybillQueryViewController() override;

    void loadData();
    void showScan();
    void searchButtonTouched();
    void clearButtonTouched();

    // Every number of the history, the rows not read yet read now.
    QList<TRVWaybillQueryHistoryPersistentData> queryWaybillHistoryArray() const;
    // The history's rows read from the table so far (a screenful as it opens).
    int historyRowsRead() const { return m_history ? m_history->readCount() : 0; }
    TRVCodeScanViewController* codeScanViewController();

    ui::TextField* waybillTextField() const { return m_waybillTextField; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_backgroudView; }
    ui::ImageView* searchImageView() const { return m_searchImageView; }
    ui::Button* scanButton() const { return m_scanButton; }
    ui::Toolbar* toolbar() const { return m_toolbar; }
    QWidget* footView();
    int clearAlertTag() const { return m_clearAlertTag; }

    // Text field.
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldReturn(ui::TextField* field) override;
    // History list.
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    // The clear question.
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The region's public page of a number.
    virtual void openDetail(const QString& waybillID, bool animated) = 0;
    // Items the region puts before "搜索" on the keyboard's bar.
    virtual QList<ui::BarButtonItem*> toolbarLeadingItems() { return {}; }
    // The history rows' class: the shared history row unless the region has its own.
    virtual TRVCellClass historyCell() const;
    void updateSearchImage(const QString& text);

private:
    void scanCodeFinished(const platform::Notification& notification);
    void searchLater();

    int historyCount() const { return m_history ? m_history->count() : 0; }

    std::shared_ptr<TRVWaybillQueryHistoryPersistentData::Rows> m_history;
    QPointer<QWidget> m_waybillWarperView;
    QPointer<ui::ImageView> m_searchImageView;
    QPointer<ui::TextField> m_waybillTextField;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_backgroudView;
    QPointer<ui::ImageView> m_tipImageView;
    QPointer<ui::Label> m_tipLabel;
    QPointer<ui::Button> m_scanButton;
    QPointer<ui::Toolbar> m_toolbar;
    QPointer<QWidget> m_footView;
    int m_clearAlertTag = 0;
};
