// The route and history rows, the zoomable picture and the courier record.
#include "ScreenTestSupport.h"

#include "UI/Common/CourierReview/TRVCourierDetailItem.h"
#include "UI/Common/WaybillQuery/TRVSearchWaybillBaseCell.h"
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell.h"
#include "UI/Mainland/Search/TRVSearchWaybillImageView.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Image.h"
#include "scroll/ZoomingScrollView.h"

namespace {

// Whether a step counts as the newest is read from isNew by truth value, not by type: the number 1
// passes as true and a missing entry as false. A fresh cell per case keeps one case's colours from
// reaching the next.
TEST(WaybillRowsTest, RouteRowDrawsTheNewestStepApart)
{
    const QColor green(6, 163, 48);
    const QColor grey(190, 190, 190);
    struct Case
    {
        const char* name;
        QVariantMap dictionary;
        QColor colour;
        bool lineFromPoint;
    } const cases[] = {
        {"the newest step", {{QStringLiteral("isNew"), true}}, green, true},
        {"an earlier step", {{QStringLiteral("isNew"), false}}, grey, false},
        {"no isNew entry", {{QStringLiteral("status"), QStringLiteral("x")}}, grey, false},
        {"isNew as a number", {{QStringLiteral("isNew"), 1}}, green, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRVSearchWaybillDetailBaseCell cell;
        cell.resize(320, 60);
        // The table of cases is const, so the entries are added to a copy. The insert of status
        // below replaces the "x" of the third case, which lets one text check serve all four.
        QVariantMap dictionary = c.dictionary;
        dictionary.insert(QStringLiteral("status"), QStringLiteral("快件已揽收"));
        dictionary.insert(QStringLiteral("datetime"), QStringLiteral("2026-12-10 10:00:00"));
        cell.updateWithDictionary(dictionary);
        EXPECT_EQ(cell.routeLabel()->textColor(), c.colour);
        EXPECT_EQ(cell.datetimeLabel()->textColor(), c.colour);
        EXPECT_EQ(cell.routeLabel()->text(), QStringLiteral("快件已揽收"));
        EXPECT_EQ(cell.datetimeLabel()->text(), QStringLiteral("2026-12-10 10:00:00"));
        const QWidget* point = cell.routeImageView();
        // On the newest step the line begins at the vertical middle of the point picture, so
        // nothing is drawn above it; on older steps it begins at the row's top edge, 0, and joins
        // the row above.
        EXPECT_EQ(cell.lineTopConstraint(), c.lineFromPoint ? point->y() + point->height() / 2 : 0);
    }
}

// One cell is filled three times in a row, as happens when a table reuses its rows.
TEST(WaybillRowsTest, ReusedRouteRowForgetsItWasNewestAndEmptyDictionaryChangesNothing)
{
    TRVSearchWaybillDetailBaseCell cell;
    cell.resize(320, 60);
    cell.updateWithDictionary({{QStringLiteral("isNew"), true}, {QStringLiteral("status"), QStringLiteral("a")}});
    // Without a positive start value the zero expected after the second fill would prove nothing.
    ASSERT_GT(cell.lineTopConstraint(), 0);
    cell.updateWithDictionary({{QStringLiteral("isNew"), false}, {QStringLiteral("status"), QStringLiteral("b")}});
    EXPECT_EQ(cell.lineTopConstraint(), 0);
    // An empty dictionary is no reset: text and colour of the fill before it stay.
    cell.updateWithDictionary({});
    EXPECT_EQ(cell.routeLabel()->text(), QStringLiteral("b"));
    EXPECT_EQ(cell.routeLabel()->textColor(), QColor(190, 190, 190));
}

// The cell is looked at straight after construction, so colours must not depend on data having
// been set.
TEST(WaybillRowsTest, HistoryRowStyles)
{
    TRVSearchWaybillBaseCell cell;
    EXPECT_EQ(cell.waybillNumLabel()->textColor(), QColor(Qt::black));
    EXPECT_EQ(cell.datetimeLabel()->textColor(), QColor(190, 190, 190));
    EXPECT_EQ(cell.memosLabel()->textColor(), QColor(109, 109, 114));
    EXPECT_TRUE(cell.waybillNumLabel()->text().isEmpty());
}

TEST(WaybillRowsTest, PictureViewZoomsOnlyWhenBuiltByItsFactory)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    // The factory hands out a raw pointer; the unique_ptr takes over deleting it.
    std::unique_ptr<TRVSearchWaybillImageView> view(TRVSearchWaybillImageView::waybillImageView());
    ASSERT_NE(view->scrollView(), nullptr);
    view->setImage(ui::Image(picture));
    EXPECT_FALSE(view->imageView()->image().isNull());
    EXPECT_DOUBLE_EQ(view->scrollView()->minimumZoomScale(), 1.9);
    EXPECT_DOUBLE_EQ(view->scrollView()->maximumZoomScale(), 3.0);
    // Scales outside the limits are clamped, not refused: 5.0 ends at 3.0, and 1.0 ends at 1.9.
    view->scrollView()->setZoomScale(5.0);
    EXPECT_DOUBLE_EQ(view->scrollView()->zoomScale(), 3.0);
    view->scrollView()->setZoomScale(1.0);
    EXPECT_DOUBLE_EQ(view->scrollView()->zoomScale(), 1.9);

    // A view built without the factory has neither scroll view nor image view, so setImage() has
    // to cope with both being null.
    TRVSearchWaybillImageView plain;
    plain.setImage(ui::Image(picture));
    EXPECT_EQ(plain.scrollView(), nullptr);
    EXPECT_EQ(plain.imageView(), nullptr);
}

TEST(WaybillRowsTest, CourierRecordIsCopiedNotShared)
{
    TRVCourierDetailItem filled;
    EXPECT_TRUE(filled.waybillID().isEmpty());
    EXPECT_FALSE(filled.isSendOut());
    filled.setWaybillID(QStringLiteral("612345678901"));
    filled.setIsSendOut(true);
    filled.setEmployeeID(QStringLiteral("E001"));
    filled.setEmployeeName(QStringLiteral("李师傅"));
    filled.setMobile(QStringLiteral("13800000000"));
    // The copy is taken before the original changes. If both shared their data, the new name and
    // the cleared flag would show up in kept as well.
    const TRVCourierDetailItem kept = filled;
    filled.setEmployeeName(QStringLiteral("王师傅"));
    filled.setIsSendOut(false);
    EXPECT_EQ(kept.employeeName(), QStringLiteral("李师傅"));
    EXPECT_TRUE(kept.isSendOut());
    EXPECT_EQ(kept.waybillID(), QStringLiteral("612345678901"));
    EXPECT_EQ(kept.mobile(), QStringLiteral("13800000000"));
}

} // namespace
