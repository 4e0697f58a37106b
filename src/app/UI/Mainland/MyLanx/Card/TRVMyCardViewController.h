#pragma once

#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"

#include "core/Delegate.h"
#include "table/TableViewDelegate.h"

namespace ui {
class Button;
class Label;
class TableView;
} // namespace ui

class TRVMyCardViewController;

class TRVMyCardViewControllerDelegate
{
public:
    virtual ~TRVMyCardViewControllerDelegate() = default;
    virtual void myCardViewController(TRVMyCardViewController* list, const TRVCardItemOutputUIData& card) = 0;
};

// The member's monthly-settlement cards: managed (mode 0: swipe to delete,
// "添加" for a new card) or picked for an order (mode 1: a tap hands the card
// back and closes the list; "管理月结卡号" under the list switches to managing).
class TRVMyCardViewController : public TRVBaseViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int ManageMode = 0;
    static constexpr int PickMode = 1;

    explicit TRVMyCardViewController(int mode = ManageMode, QObject* parent = nullptr);
    ~TRVMyCardViewController() override;

    int mode() const { return m_mode; }
    bool isEditMode() const { return m_isEditMode; }
    void setDelegate(TRVMyCardViewControllerDelegate* delegate) { m_delegate = delegate; }
    const QList<TRVCardItemOutputUIData>& cardList() const { return m_cardList; }
    ui::TableView* tableview() const { return m_tableview; }

    void loadFirstPage();
    void editButtonTouched();
    void completeButtonTouched();
    void addButtonTouched();
    void deleteCardWithIndex(int row);

    void TRVDataController_GetCardListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_UpdateCardDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteCardDidFinished(const TRVOutputUIData* data) override;

    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void refreshUI();

    int m_mode = ManageMode;
    bool m_isEditMode = true;
    ui::Delegate<TRVMyCardViewControllerDelegate> m_delegate;
    QList<TRVCardItemOutputUIData> m_cardList;
    ui::TableView* m_tableview = nullptr;
    QWidget* m_editView = nullptr;
    ui::Button* m_editButton = nullptr;
    QWidget* m_placeholderView = nullptr;
};
