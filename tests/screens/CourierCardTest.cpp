// The courier's card by the country chosen: the mainland shows the call and
// rating rows and the photo; Taiwan the photo only; Hong Kong neither.
#include "ScreenTestSupport.h"

#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/RatingView/TRVRatingView.h"
#include "UI/Mainland/Notification/TRVCourierDetailViewController.h"

#include "controllers/NavigationController.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/TextMeasure.h"
#include "testing/Snapshot.h"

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
        EXPECT_EQ(TRVCourierDetailViewController::photoAddress(QStringLiteral("E1001")),
                  c.photo ? TRVPersistentManager::getInstance().empUrl() + QStringLiteral("/E1001") : QString());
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
        const qreal captionEnd = caption->x() + ui::textAdvance(caption->text(), caption->font());
        EXPECT_LE(captionEnd, card->employeeIDContentLabel()->x()) << "the value begins after the caption's blank";
        EXPECT_EQ(card->employeeIDContentLabel()->text(), QStringLiteral("E10086"));
        EXPECT_EQ(card->mobileButton()->x(), card->employeeIDContentLabel()->x()) << "the values stand in line";
    }
}
