// The courier's card by the country chosen: the mainland shows the call and
// rating rows and the photo; Taiwan the photo only; Hong Kong neither.
#include "ScreenTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/RatingView/TRVRatingView.h"
#include "UI/HKMCTW/MyLanx/TRVReviewCourierViewController_HMT.h"
#include "UI/Mainland/Notification/ReviewCourier/TRVReviewCourierViewController.h"
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/TextMeasure.h"
#include "testing/Snapshot.h"

#include <QtMath>

#include <functional>

// Shows the courier card and the two rating screens under different countries and checks their
// texts, visibility and geometry. Each round sets the country before it makes the screen, fills a
// courier, installs the screen as the window's root and settles before anything is measured. The
// first two tests walk a table of countries with the card. The last one runs each rating screen
// with a short name and then with the longest, and measures the second against the first.
TEST_F(ScreenTest, TheCourierCardShowsWhatTheCountryOffers)
{
    const struct
    {
        const char* code;
        int country; // the country chosen in the settings
        bool callAndRating;
        bool photo;
        const char* title; // in the region's own texts
    } cases[] = {
        {"CN", 0, true, true, "收派员照片"},
        {"TW", 1, false, true, "收派員照片"},
        {"HK", 2, false, false, "收派員照片"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        TRVCourierDetailItem courier;
        courier.setEmployeeID(QStringLiteral("E1001"));
        courier.setEmployeeName(QStringLiteral("张师傅"));
        courier.setMobile(QStringLiteral("13800000001"));
        auto* card = new TRVCourierDetailViewController(courier);
        window->setRootViewController(new ui::NavigationController(card));
        ui::user::settle();
        EXPECT_EQ(card->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(card->nameLabel()->text(), QStringLiteral("张师傅"));
        EXPECT_EQ(card->employeeIDContentLabel()->text(), QStringLiteral("E1001"));
        EXPECT_EQ(card->mobileLabel()->isVisible(), c.callAndRating);
        EXPECT_EQ(card->mobileButton()->isVisible(), c.callAndRating);
        EXPECT_EQ(card->ratingLabel()->isVisible(), c.callAndRating);
        EXPECT_EQ(card->ratingView()->isVisible(), c.callAndRating);
        // The static call gets the staff number alone, so the country set above decides the
        // result: the photo base address plus "/E1001" for CN and TW, an empty string for HK.
        EXPECT_EQ(TRVCourierDetailViewController::photoAddress(QStringLiteral("E1001")),
                  c.photo ? TRVPersistentManager::getInstance().empUrl() + QStringLiteral("/E1001") : QString());
        // Checked for HK as well, where there is no photo address: the view must still hold an
        // image.
        EXPECT_FALSE(card->imageView()->image().isNull()) << "the photo or its placeholder";
        ui::saveViewPng(window.get(), testing_support::outputFolder() + QStringLiteral("/courier-card-") +
                                          QString::fromLatin1(c.code) + QStringLiteral(".png"));
    }
}

// English writes a blank after a caption's colon, and the value stands clear
// of it: "Staff No.: E10086", not "Staff No.:E10086". Chinese keeps "工号:".
TEST_F(ScreenTest, TheCourierCardsCaptionsArePunctuatedAsTheRegionWrites)
{
    const struct
    {
        int country; // the region follows the country: 4 is overseas
        const char* caption;
    } cases[] = {{0, "工号:"}, {4, "Staff No.: "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TRVPersistentManager::getInstance().setM_countryCode(c.country);
        TRVCourierDetailItem courier;
        courier.setEmployeeID(QStringLiteral("E10086"));
        courier.setEmployeeName(QStringLiteral("Mr Zhang"));
        courier.setMobile(QStringLiteral("13800000001"));
        auto* card = new TRVCourierDetailViewController(courier);
        window->setRootViewController(new ui::NavigationController(card));
        ui::user::settle();
        const ui::Label* caption = card->employeeIDLabel();
        EXPECT_EQ(caption->text(), QString::fromUtf8(c.caption));
        // The advance is taken of the whole caption, its closing blank included. A caption at x 10
        // with an advance of 60 ends at 70, so the value may begin at 70 but not at 69.
        const qreal captionEnd = caption->x() + ui::textAdvance(caption->text(), caption->font());
        EXPECT_LE(captionEnd, card->employeeIDContentLabel()->x()) << "the value begins after the caption's blank";
        EXPECT_EQ(card->employeeIDContentLabel()->text(), QStringLiteral("E10086"));
        EXPECT_EQ(card->mobileButton()->x(), card->employeeIDContentLabel()->x()) << "the values stand in line";
    }
}

// A courier's name at the server's length (20 characters) is read whole on
// the rating screens: it wraps between its characters under the photo's side,
// the staff number and the telephone move down beneath it, and the header
// and what follows it make the room. A short name leaves the header as it was.
TEST_F(ScreenTest, ARatingScreenShowsTheCouriersLongestNameWholeAboveItsNumber)
{
    const QString longest = QStringLiteral("欧阳慕容司马诸葛欧阳慕容司马诸葛欧阳慕容");
    // Guards the literal: each of these characters is one QString unit, so size() counts
    // characters, and a shortened name would make the test prove less.
    ASSERT_EQ(longest.size(), 20);
    const struct
    {
        const char* screen;
        int country;
        // Returning the base class lets one test body serve both screens, which is why the parts
        // are looked up by object name further down.
        std::function<ui::ViewController*(const TRVCourierDetailItem&)> make;
    } screens[] = {
        {"mainland", 0, [](const TRVCourierDetailItem& c) { return new TRVReviewCourierViewController(c); }},
        {"Hong Kong", 2, [](const TRVCourierDetailItem& c) { return new TRVReviewCourierViewController_HMT(c); }},
    };
    for (const auto& screen : screens) {
        // -1 means that no short name has been measured yet. It is declared inside the screen
        // loop, so one screen's position is not compared with the other's.
        int shortBodyTop = -1;
        // The short name must come first, because its round sets the position the long name is
        // compared with.
        for (const QString& name : {QStringLiteral("张师傅"), longest}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromLatin1(screen.screen), name).toStdString());
            TRVPersistentManager::getInstance().setM_countryCode(screen.country);
            TRVCourierDetailItem courier;
            courier.setWaybillID(QStringLiteral("1234567890"));
            courier.setEmployeeID(QStringLiteral("E1001"));
            courier.setEmployeeName(name);
            courier.setMobile(QStringLiteral("13800000001"));
            ui::ViewController* rating = screen.make(courier);
            window->setRootViewController(new ui::NavigationController(rating));
            ui::user::settle();

            const auto* header = rating->view()->findChild<QWidget*>(QStringLiteral("employeeView"));
            const auto* label = rating->view()->findChild<ui::Label*>(QStringLiteral("nameLabel"));
            const auto* ratings = rating->view()->findChild<QWidget*>(QStringLiteral("ratingView"));
            ASSERT_TRUE(header && label && ratings);
            EXPECT_EQ(label->text(), name);
            // The name is measured as wrapped at the label's width, and the height is rounded up:
            // text 71.2 high needs a label of at least 72.
            EXPECT_LE(qCeil(ui::measureText(name, label->font(), label->width()).height()), label->height())
                << "every line of the name in its label";
            // Pins the font, so the long name cannot be made to fit by shrinking it.
            EXPECT_EQ(label->font(), ui::Font::boldSystem(17)) << "at the header's own size";
            // Follows the lowest pixel row used so far. QRect's bottom is top plus height minus 1,
            // so a label at y 10 with height 24 ends at 33.
            int linesEnd = label->geometry().bottom();
            for (const QWidget* line : header->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Only children that begin at or right of the name's left edge count as lines
                // under it.
                if (line == label || line->x() < label->x())
                    continue; // the photo beside the lines
                EXPECT_GT(line->y(), label->geometry().bottom()) << qPrintable(line->objectName()) << " under the name";
                linesEnd = qMax(linesEnd, line->geometry().bottom());
            }
            // linesEnd is a pixel row in the header's own coordinates, so a header 100 high can
            // hold a line ending at 99 at the lowest.
            EXPECT_LT(linesEnd, header->height()) << "the header holds its lines";
            // mapTo gives the position in the screen's view, however deeply the ratings are
            // nested.
            const int bodyTop = ratings->mapTo(rating->view(), QPoint()).y();
            EXPECT_GE(bodyTop, header->geometry().bottom() + 1) << "the ratings start under the header";
            // Runs for the short name only; it stores the base and pins the unchanged layout, a
            // label 24 high and ratings at 110.
            if (shortBodyTop < 0) {
                shortBodyTop = bodyTop;
                EXPECT_EQ(label->height(), 24) << "a short name on one line";
                EXPECT_EQ(bodyTop, 110) << "where a short name leaves the ratings";
            }
            // For the short name this compares a value with itself; for the long one it says the
            // ratings may move down but not up.
            EXPECT_GE(bodyTop, shortBodyTop);
        }
    }
}
