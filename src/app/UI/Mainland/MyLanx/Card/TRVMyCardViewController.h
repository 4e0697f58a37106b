#pragma once

#include "DataController/Common/TRVAnswerTickets.h"

#include "DataController/Card/DataModel/UI/TRVCardListOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"
#include "UI/Common/PagedList/TRVEntryChanges.h"
#include "UI/Common/PagedList/TRVManagedList.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "core/Delegate.h"

#include <memory>

namespace ui {
class Button;
class ImageView;
class Label;
class TableView;
} // namespace ui
class TRVMyCardViewController;
class TRVMyCardDetailViewController;
class TRVPagedListIndicators;

class TRVMyCardViewControllerDelegate
{
public:
    virtual ~TRVMyCardViewControllerDelegate() = default;
    virtual void myCardViewController(TRVMyCardViewController* list, const TRVCardItemOutputUIData& card) = 0;
};

// The member's monthly-settlement cards: managed (mode 0: a row opens the card's
// form, a swipe deletes, "添加" adds) or picked for an order (mode 1: a tap hands
// the card to the delegate and closes the list; "管理月结卡号" under the list
// manages for the moment, "完成" and every list answer go back to picking).
// The server sends the whole list at once, so both pulls fetch it again.
class TRVMyCardViewController : public TRVBaseViewController,
                                public TRVManagedList
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    static constexpr int ManageMode = 0;
    static constexpr int PickMode = 1;
    static constexpr int DeleteAlertTag = 43209;
    static constexpr int RowHeight = 50;
    static constexpr int EditBarHeight = 40;

    explicit TRVMyCardViewController(int mode = ManageMode, QObject* parent = nullptr);
    ~TRVMyCardViewController() override;

    int mode() const { return m_mode; }
    void setDelegate(TRVMyCardViewControllerDelegate* delegate) { m_delegate = delegate; }
    TRVMyCardViewControllerDelegate* delegate() const { return m_delegate.get(); }
    QList<TRVCardItemOutputUIData> cardList() const { return m_list.visible(); }
    // The list's paging: the request it waits for, if any.
    const TRVPagedListModel& paging() const { return m_list.model(); }

    ui::TableView* tableview() const override { return m_tableview; }
    QWidget* editView() const { return m_editView; }
    ui::Button* editButton() const { return m_editButton; }
    QWidget* placeholderView() const { return m_placeholderView; }
    ui::ImageView* tipImageView() const { return m_tipImageView; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    TRVPagedListIndicators* indicators() const { return m_indicators.get(); }

    void loadFirstPage();
    void loadMorePage();
    void refreshUI() override;
    void addButtonTouched();
    // Asks to delete the card on the row; "确定" deletes that card even when a
    // fetch has moved it meanwhile.
    void deleteCardWithIndex(int row);

    void TRVDataController_GetCardListDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_UpdateCardDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_DeleteCardDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData* data) override;

    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    int entryCount() const override;
    void deleteEntryWithIndex(int index) override;
    void deleteConfirmed(const QString& id) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The cards, questions and waits of the member who left go.
    void memberDidChange() override;

private:
    void pushForm(TRVMyCardDetailViewController* form);
    // Places the views in the view's present size (the stack sizes it after loading).
    void layoutViews();
    void fetch();
    // Nobody logged in: the empty view, no request, no spinner.
    void showLoggedOut();
    void stopRefreshing();
    void backToPickupMode();

    int m_mode;
    ui::Delegate<TRVMyCardViewControllerDelegate> m_delegate;
    TRVPagedList<TRVCardItemOutputUIData> m_list;
    QString m_pendingDeleteID; // the card whose deletion was sent
    // That deletion, until answered or the member changed.
    TRVAnswerTickets m_deleteTickets{TRVAnswerTickets::Holding::ForTheMember};
    TRVEntryChanges m_entryChanges;
    // One card goes to the delegate; the list is closing after it.
    TRVPickOnce m_pick;

    ui::TableView* m_tableview = nullptr;
    QWidget* m_editView = nullptr;
    ui::Button* m_editButton = nullptr;
    QWidget* m_placeholderView = nullptr;
    ui::ImageView* m_tipImageView = nullptr;
    ui::Label* m_tipLabel = nullptr;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
};
