// The received lists of Macau and Taiwan and of the overseas countries
// against the stand-in server: the delivered rows' deletion, all loaded at
// once or several picked (not overseas), and what each region tells of the
// answer.
#include "MemberServerTestSupport.h"
#include "LongestValues.h"
#include "ScreenLayoutTestSupport.h"
#include "TextFitTestSupport.h"
#include "WordBreakChecks.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVTableView.h"
#include "UI/Common/ReceivedList/TRVReciveRouteCell.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_HK.h"
#include "UI/HKMCTW/Home/TRVReciveViewController_MT.h"
#include "DataController/Waybill/DataModel/Persistence/TRVWaybillMemoPersistentData.h"
#include "UI/Overseas/TRVReciveSignedCell_OS.h"
#include "UI/Overseas/TRVReciveViewController_OS.h"
#include "UI/Overseas/TRVWaybillDetailViewController_OS.h"

#include "store/Store.h"

#include <QFontMetrics>

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/SegmentedControl.h"
#include "overlays/ChoiceView.h"
#include "table/TableViewCell.h"

namespace {

class RouteReceivedListTest : public MemberServerTest
{
protected:
    template <class List> List* openDelivered(int countryCode)
    {
        TRVPersistentManager::getInstance().setM_countryCode(countryCode);
        auto* list = show(new List);
        EXPECT_TRUE(idle());
        ui::SegmentedControl* segments = list->signTypeControl();
        EXPECT_TRUE(ui::user::tap(segments, QPoint(segments->width() * 3 / 4, 15)));
        EXPECT_TRUE(idle());
        return list;
    }
    static QStringList numbers(const TRVRouteReceivedList* list)
    {
        QStringList shown;
        for (const auto& row : list->rows())
            shown << row.waybillID().value_or(QString());
        return shown;
    }
    // The right bar button on show (one replaced a moment ago may not be gone yet).
    ui::Button* rightBarButton() const
    {
        for (ui::Button* button : navigation->view()->findChildren<ui::Button*>(QStringLiteral("rightBarButton")))
            if (button->isVisible())
                return button;
        return nullptr;
    }
    QStringList deletedIDs() const
    {
        const QList<QVariantMap> deletes = requestsOf(QStringLiteral("waybill.deleteWaybills"));
        return deletes.isEmpty() ? QStringList() : deletes.last().value(QStringLiteral("ids")).toStringList();
    }
};

} // namespace

TEST_F(RouteReceivedListTest, ClearAllDeletesTheLoadedDeliveredRowsAndOverseasTellsTheAnswer)
{
    auto* list = openDelivered<TRVReciveViewController_OS>(4);
    ASSERT_EQ(numbers(list), (QStringList{"712345678902", "712345678903"}));
    snapshot(QStringLiteral("os-received-delivered"));
    ASSERT_TRUE(ui::user::tap(list->footView()->findChild<ui::Button*>(QStringLiteral("clearButton"))));
    EXPECT_EQ(alertsOnScreen(), QStringList{TRVLocalizedString("提示") + QLatin1Char('|') +
                                            TRVLocalizedString("清空全部") + QStringLiteral("?|") +
                                            TRVLocalizedString("取消") + QLatin1Char(',') + TRVLocalizedString("确定")});
    ASSERT_TRUE(ui::user::pressChoiceButton(TRVLocalizedString("确定")));
    ASSERT_TRUE(idle());
    EXPECT_EQ(deletedIDs(), (QStringList{"712345678902", "712345678903"}));
    EXPECT_TRUE(numbers(list).isEmpty());
    EXPECT_TRUE(list->placeholderView()->isVisible());
    ASSERT_EQ(alertsOnScreen().size(), 1) << "the overseas list tells a deletion that went through";
    EXPECT_TRUE(alertsOnScreen().first().contains(QStringLiteral("Deleted"))) << "the server's word, in English";
}

TEST_F(RouteReceivedListTest, SeveralPickedRowsGoInOneDeletionAndMacauTellsOnlyAFailure)
{
    auto* list = openDelivered<TRVReciveViewController_MT>(3);
    ASSERT_EQ(numbers(list), (QStringList{"912345678902", "812345678902"}));
    ASSERT_NE(rightBarButton(), nullptr);
    EXPECT_EQ(rightBarButton()->title(), TRVLocalizedString("删除"));
    ASSERT_TRUE(ui::user::tap(rightBarButton()));
    ASSERT_TRUE(list->tableview()->isEditing());
    EXPECT_EQ(rightBarButton()->title(), TRVLocalizedString("完成"));
    ASSERT_TRUE(ui::user::tap(list->tableview()->cellForRow({0, 1}), QPoint(60, 40)));
    snapshot(QStringLiteral("mt-received-picking"));
    ASSERT_TRUE(ui::user::tap(rightBarButton()));
    EXPECT_EQ(numbers(list), QStringList{"912345678902"}) << "hidden while asked";
    ASSERT_TRUE(idle());
    EXPECT_EQ(deletedIDs(), QStringList{"812345678902"});
    EXPECT_EQ(numbers(list), QStringList{"912345678902"});
    EXPECT_FALSE(list->tableview()->isEditing());
    EXPECT_TRUE(alertsOnScreen().isEmpty());

    // "完成" with nothing picked leaves the mode and offers "删除" again.
    ASSERT_TRUE(ui::user::tap(rightBarButton()));
    ASSERT_TRUE(ui::user::tap(rightBarButton()));
    EXPECT_FALSE(list->tableview()->isEditing());
    EXPECT_EQ(rightBarButton()->title(), TRVLocalizedString("删除"));
    EXPECT_TRUE(requestsOf(QStringLiteral("waybill.deleteWaybills")).size() == 1);
}

// Hong Kong's and Macau's and Taiwan's lists show the mainland's delivered
// row, which lays the time out under the latest step: in a row of 50 that
// row cut the time to the top 4 points of its digits.
TEST_F(RouteReceivedListTest, DeliveredRowsOfHongKongMacauAndTaiwanShowTheTimeWhole)
{
    const auto check = [this](TRVReceivedListBase* list) {
        bool rowsShown = false;
        for (ui::TableViewCell* cell : list->tableview()->visibleCells()) {
            auto* row = qobject_cast<TRVReciveSignedCell*>(cell);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(row->waybillNumLabel()->text().toStdString());
            EXPECT_FALSE(row->datetimeLabel()->text().isEmpty());
            EXPECT_EQ(row->height(), TRVReciveSignedCell::RowHeight);
            rowsShown = true;
        }
        EXPECT_TRUE(rowsShown);
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    };
    {
        SCOPED_TRACE("Hong Kong");
        check(openDelivered<TRVReciveViewController_HK>(2));
    }
    {
        SCOPED_TRACE("Macau");
        check(openDelivered<TRVReciveViewController_MT>(3));
    }
}

// A shipment on its way between the longest cities of its region: each not
// delivered row of Hong Kong, Macau and Taiwan and overseas shows the whole
// step, wrapped between its words, with its time under it in a row grown for it.
TEST_F(RouteReceivedListTest, NotDeliveredRowsShowTheLongestStepWhole)
{
    using longest_values::Region;
    using longest_values::Script;
    const auto open = [this]<class List>(List* list, int countryCode, const QString& step) {
        ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill_route SET routeMsg = :message"), {{"message", step}}));
        TRVPersistentManager::getInstance().setM_countryCode(countryCode);
        show(list);
        ASSERT_TRUE(idle());
        bool rowsShown = false;
        for (ui::TableViewCell* cell : list->tableview()->visibleCells()) {
            auto* row = qobject_cast<TRVReciveRouteCell*>(cell);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(row->waybillNumLabel()->text().toStdString());
            EXPECT_EQ(row->statusLabel()->text().remove(u' '), QString(step).remove(u' '));
            EXPECT_GT(row->statusLabel()->shownLines().size(), 1);
            EXPECT_GE(row->datetimeLabel()->y(), row->statusLabel()->geometry().bottom());
            rowsShown = true;
        }
        EXPECT_TRUE(rowsShown);
        EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    };
    {
        SCOPED_TRACE("Hong Kong");
        open(new TRVReciveViewController_HK, 2, longest_values::longestRouteStep(Region::Mainland, Script::Traditional));
    }
    {
        SCOPED_TRACE("Macau");
        open(new TRVReciveViewController_MT, 3, longest_values::longestRouteStep(Region::Mainland, Script::Traditional));
    }
    {
        SCOPED_TRACE("overseas");
        open(new TRVReciveViewController_OS, 4, longest_values::longestRouteStep(Region::Overseas, Script::English));
    }
}

// The overseas delivered rows are its own, 85 high, with the memo shown and no
// way to edit it; nothing picks several rows: a swipe deletes one.
TEST_F(RouteReceivedListTest, OverseasDeliveredRowsShowTheMemoAndOfferNoPicking)
{
    TRVWaybillMemoPersistentData memo;
    memo.setWaybillID(QStringLiteral("712345678902"));
    memo.setMemo(QStringLiteral("給媽媽"));
    ASSERT_TRUE(memo.update());
    auto* list = openDelivered<TRVReciveViewController_OS>(4);
    ASSERT_EQ(numbers(list), (QStringList{"712345678902", "712345678903"}));
    EXPECT_EQ(rightBarButton(), nullptr) << "no \"删除\" to pick rows";
    auto* row = qobject_cast<TRVReciveSignedCell_OS*>(list->tableview()->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->reuseIdentifier(), QStringLiteral("ReciveSignedCell_OS"));
    EXPECT_EQ(row->height(), 85);
    EXPECT_EQ(row->memoLabel()->text(), QStringLiteral("給媽媽"));
    // The latest route step, the server's words, reads whole across the row.
    EXPECT_EQ(row->statusLabel()->text(), QStringLiteral("Delivered, signed by the receiver"));
    EXPECT_EQ(labelTextCut(row->statusLabel()), QString());
    EXPECT_EQ(labelTextCut(row->datetimeLabel()), QString());
    // A tap on the memo opens the waybill, not the memo editor.
    ASSERT_TRUE(ui::user::tap(row, row->memoLabel()->mapTo(row, row->memoLabel()->rect().center())));
    advance(1000);
    auto* detail = qobject_cast<TRVWaybillDetailViewController_OS*>(navigation->topViewController());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->waybillID(), QStringLiteral("712345678902"));
    navigation->popViewController(false);
    ui::user::settle();
    ASSERT_TRUE(idle());

    ASSERT_TRUE(ui::user::swipe(list->tableview()->cellForRow({0, 1}), -120));
    ASSERT_TRUE(ui::user::tap(list->tableview()->deleteConfirmationButton()));
    ASSERT_TRUE(idle());
    EXPECT_EQ(deletedIDs(), QStringList{"712345678903"});
    EXPECT_EQ(numbers(list), QStringList{"712345678902"});
    EXPECT_EQ(rightBarButton(), nullptr);
    // Overseas tells the answer. The footer that clears them all is still under
    // the row left, after a look at the other tab too, and answers.
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    ASSERT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0)));
    ui::SegmentedControl* segments = list->signTypeControl();
    for (const int x : {segments->width() / 4, segments->width() * 3 / 4}) { // away and back
        ASSERT_TRUE(ui::user::tap(segments, QPoint(x, 15)));
        ASSERT_TRUE(idle());
    }
    ASSERT_EQ(numbers(list), QStringList{"712345678902"});
    QWidget* footer = list->tableview()->footerViewForSection(0);
    ASSERT_NE(footer, nullptr) << "the clear-all footer is gone";
    ASSERT_TRUE(ui::user::tap(footer->findChild<ui::Button*>(QStringLiteral("clearButton"))));
    ASSERT_EQ(ui::user::choicesOnScreen().size(), 1);
    ASSERT_TRUE(ui::user::pressChoiceButton(ui::user::choicesOnScreen().first()->buttonTitles().value(0)));
    EXPECT_EQ(numbers(list), QStringList{"712345678902"}) << "cancelled";
}

// An English route step that names a Chinese signer keeps the blanks the server
// wrote around the name; a blank beside Chinese elsewhere is still dropped.
TEST_F(RouteReceivedListTest, AnEnglishStepNamingAChineseSignerKeepsItsBlanks)
{
    ASSERT_TRUE(server->store().exec(
        QStringLiteral("UPDATE waybill_route SET routeMsg = :message WHERE waybillNo = :no AND routeMsg LIKE 'Delivered%'"),
        {{"message", QStringLiteral("Signed by 张三 at the front desk")}, {"no", "712345678902"}}));
    auto* list = openDelivered<TRVReciveViewController_OS>(4);
    ASSERT_EQ(numbers(list), (QStringList{"712345678902", "712345678903"}));
    auto* row = qobject_cast<TRVReciveSignedCell_OS*>(list->tableview()->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->statusLabel()->text(), QStringLiteral("Signed by 张三 at the front desk"));
}

// Two long countries, as a phone names them, cannot share the route's line even
// at the smallest size: each wraps between its words in its share, the arrow
// keeps to their first line between them, the step stands under them, and the
// list gives the row the height it lays itself out in. The places had 120
// each, one line, and were cut there.
TEST_F(RouteReceivedListTest, LongCountriesWrapAndTheirRowGrows)
{
    const QString from = QStringLiteral("Democratic Republic of the Congo");
    const QString to = QStringLiteral("St. Vincent and the Grenadines");
    ASSERT_TRUE(server->store().exec(QStringLiteral("UPDATE waybill SET sourceCityName = :from, destCityName = :to"),
                                     {{"from", from}, {"to", to}}));
    TRVPersistentManager::getInstance().setM_countryCode(4);
    auto* list = show(new TRVReciveViewController_OS);
    ASSERT_TRUE(idle());
    const QList<ui::TableViewCell*> cells = list->tableview()->visibleCells();
    ASSERT_FALSE(cells.isEmpty());
    for (ui::TableViewCell* cell : cells) {
        auto* row = qobject_cast<TRVReciveRouteCell*>(cell);
        ASSERT_NE(row, nullptr);
        SCOPED_TRACE(row->waybillNumLabel()->text().toStdString());
        const ui::Label* left = row->leftAddLabel();
        const ui::Label* right = row->rightAddLabel();
        EXPECT_EQ(left->shownLines().join(u' '), from);
        EXPECT_EQ(right->shownLines().join(u' '), to);
        EXPECT_GT(left->shownLines().size() + right->shownLines().size(), 2) << "a name wraps";
        const auto* arrow = row->findChild<ui::ImageView*>(QStringLiteral("arrowImageView"));
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(left->y(), right->y()) << "both from the line's top";
        EXPECT_LT(left->geometry().right(), arrow->x());
        EXPECT_LT(arrow->geometry().right(), right->x());
        EXPECT_GE(arrow->y(), left->y());
        EXPECT_LE(arrow->geometry().bottom(), left->y() + QFontMetrics(left->font()).height()) << "by the first line";
        EXPECT_LE(right->mapTo(row, QPoint(right->width(), 0)).x(), row->width() - 15);
        EXPECT_GT(row->statusLabel()->y(), qMax(left->geometry().bottom(), right->geometry().bottom()));
        EXPECT_LE(row->datetimeLabel()->mapTo(row, QPoint(0, row->datetimeLabel()->height())).y(), row->height());
        const std::optional<ui::IndexPath> path = list->tableview()->indexPathForCell(row);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(list->tableview()->rectForRow(*path).height(), 10 + row->findChild<TRVRuledView*>()->height())
            << "the list's height for the row is the card's the row lays out";
    }
    EXPECT_EQ(dataTextsCut(window.get()), QStringList());
    EXPECT_EQ(textsBrokenInsideWords(window.get()), QStringList());
    EXPECT_EQ(controlsDrawnOver(window.get()), QStringList());
}
