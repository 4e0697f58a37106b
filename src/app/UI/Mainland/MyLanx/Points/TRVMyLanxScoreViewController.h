#pragma once

#include "DataController/Privilege/DataModel/UI/TRVPointDetailListOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/PagedList/TRVPagedListModel.h"

#include "table/TableViewDelegate.h"

#include <memory>

namespace ui {
class Button;
class Label;
class TableView;
} // namespace ui
class TRVPagedListIndicators;

// "我的积分": the member's available points and the history of their changes,
// ten a page, with the way to the points plan.
class TRVMyLanxScoreViewController : public TRVBaseViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    static constexpr int PageSize = 10;
    // Every entry's row, whatever it holds.
    static constexpr int RowHeight = 55;

    explicit TRVMyLanxScoreViewController(QObject* parent = nullptr);
    ~TRVMyLanxScoreViewController() override;

    ui::Label* availableScoreNameLabel() const { return m_availableScoreNameLabel; }
    ui::Label* availableScoreNumLabel() const { return m_availableScoreNumLabel; }
    ui::Button* memberPlanButton() const { return m_memberPlanButton; }
    ui::TableView* tableview() const { return m_tableview; }
    QList<TRVPointDetailItemOutputUIData> history() const { return m_list.visible(); }
    const TRVPagedListModel& paging() const { return m_list.model(); }

    void headerRefreshing();
    void footerRefreshing();
    void showScoreRule();

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void TRVDataController_GetPointDetailListDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The points and history of the member who left go; the next member's
    // are asked when the screen next appears.
    void memberDidChange() override;

private:
    void getPointDetailForPage(const TRVPagedListModel::Request& request);
    bool m_reloadOnAppear = false;

    TRVPagedList<TRVPointDetailItemOutputUIData> m_list;
    ui::Label* m_availableScoreNameLabel = nullptr;
    ui::Label* m_availableScoreNumLabel = nullptr;
    ui::Button* m_memberPlanButton = nullptr;
    ui::TableView* m_tableview = nullptr;
    std::unique_ptr<TRVPagedListIndicators> m_indicators;
};
