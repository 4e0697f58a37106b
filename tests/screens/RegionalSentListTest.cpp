// The sent list of Hong Kong, Macau, Taiwan and the overseas countries
// against the stand-in server: a refusal is not a page, a pull without a
// member ends, and a refused deletion brings its row back.
#include "MemberServerTestSupport.h"

#include "DataController/Waybill/DataModel/UI/TRVSendWaybillListOutputUIData.h"
#include "UI/HKMCTW/Home/Send/TRVSendViewController_HMT.h"

#include "controls/SegmentedControl.h"
#include "Common/TRVLocalizedString.h"
#include "server/FaultPlan.h"
#include "scroll/RefreshHeader.h"
#include "table/TableView.h"
#include "table/TableViewCell.h"

namespace {

class RegionalSentListTest : public MemberServerTest
{
protected:
    TRVSendViewController_HMT* open(int countryCode)
    {
        TRVPersistentManager::getInstance().setM_countryCode(countryCode);
        list = show(new TRVSendViewController_HMT);
        EXPECT_TRUE(idle());
        return list;
    }
    QStringList numbers(int kind) const
    {
        QStringList shown;
        for (const auto& row : list->rows(kind))
            shown << row.waybillID().value_or(QString());
        return shown;
    }
    void showDelivered()
    {
        ui::SegmentedControl* segments = list->signTypeControl();
        ASSERT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
        ASSERT_TRUE(idle());
    }

    TRVSendViewController_HMT* list = nullptr;
};

} // namespace

TEST_F(RegionalSentListTest, ARefusalThatNamesPagesIsNotMergedAsAPage)
{
    open(3);
    EXPECT_EQ(numbers(TRVSendViewController_HMT::NotSigned), (QStringList{"912345678904", "812345678901"}));
    list->tableview()->refreshHeader()->beginRefreshing();
    const std::optional<TRVPagedListModel::Request> waiting = list->model(TRVSendViewController_HMT::NotSigned).waiting();
    ASSERT_TRUE(waiting);
    // The server refuses, and yet writes page figures and a row.
    TRVSendWaybillListOutputUIData refusal;
    refusal.setStatus(QStringLiteral("0"));
    refusal.setMessage(QStringLiteral("系統繁忙"));
    refusal.setPageNumber(QStringLiteral("1"));
    refusal.setTotalPage(QStringLiteral("1"));
    refusal.setTotalRecord(QStringLiteral("1"));
    TRVSendWaybillSummaryItemOutputUIData stray;
    stray.setWaybillID(QStringLiteral("000000000000"));
    refusal.setResults({stray});
    refusal.setTicket(waiting->ticket);
    list->TRVDataController_GetSendWaybillListUnDeliveredDidFinished(&refusal);
    EXPECT_EQ(numbers(TRVSendViewController_HMT::NotSigned), (QStringList{"912345678904", "812345678901"}))
        << "the rows on show stay";
    EXPECT_FALSE(list->tableview()->refreshHeader()->isRefreshing());
    ASSERT_TRUE(idle());
}

TEST_F(RegionalSentListTest, APullWithoutAMemberEnds)
{
    open(2);
    TRVPersistentManager::getInstance().logout();
    ASSERT_TRUE(ui::user::drag(list->tableview(), QPoint(160, 40), QPoint(160, 300)));
    EXPECT_FALSE(list->tableview()->refreshHeader()->isRefreshing());
    EXPECT_TRUE(list->backgroudView()->isVisible());
}

TEST_F(RegionalSentListTest, ARefusedDeletionBringsItsRowBack)
{
    open(2);
    showDelivered();
    ASSERT_EQ(numbers(TRVSendViewController_HMT::Signed), (QStringList{"912345678903", "812345678909"}));
    server->faults().set(QStringLiteral("waybill.deleteWaybills"), devserver::Fault{devserver::Fault::Kind::Garbage});
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    EXPECT_EQ(numbers(TRVSendViewController_HMT::Signed), QStringList{"812345678909"}) << "hidden while asked";
    ASSERT_TRUE(idle());
    EXPECT_EQ(numbers(TRVSendViewController_HMT::Signed), (QStringList{"912345678903", "812345678909"}));
    EXPECT_EQ(alertsOnScreen(), QStringList{TRVLocalizedString("提示") + QLatin1Char('|') +
                                            TRVLocalizedString("网络异常") + QLatin1Char('|') +
                                            TRVLocalizedString("确定")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));

    server->faults().clearAll();
    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 0}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    ASSERT_TRUE(idle());
    EXPECT_EQ(numbers(TRVSendViewController_HMT::Signed), QStringList{"812345678909"});
    EXPECT_TRUE(alertsOnScreen().isEmpty());
}
