// Screens in a state the openings' table does not reach, looked at as a
// person reads them in English once they are at rest: a remembered range
// query with its postal code beside the row's chevron, and the order form's
// tools panel pulled down. Each text reads whole, keeps clear of what is
// drawn beside it and is drawn no smaller than a person reads.
#include "ScreenOpenings.h"
#include "TextClearanceTestSupport.h"
#include "TextFitTestSupport.h"

#include "DataController/Tools/DataModel/Persistence/TRVToolRangeQueryHistoryPersistentData.h"
#include "UI/Common/CodeScan/TRVCodeScanViewController.h"
#include "UI/Common/FillOrder/TRVRegionalOrderFormViewController.h"
#include "UI/Mainland/Explorer/TRVExplorerViewController.h"
#include "UI/Mainland/Explorer/TRVSignInViewController.h"
#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"

#include "collection/CollectionView.h"
#include "collection/CollectionViewCell.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"

#include <algorithm>

namespace {

using namespace screen_openings;

class TextClearanceScreensTest : public ScreenOpenings
{
protected:
    void expectReadable()
    {
        QWidget* window = delegate->window();
        EXPECT_EQ(textsCrowded(window), QStringList());
        EXPECT_EQ(textsTooSmall(window), QStringList());
        EXPECT_EQ(textsCutOff(window), QStringList());
    }
};

TEST_F(TextClearanceScreensTest, ARememberedRangeQueryReadsItsPostalCodeWholeAndKeepsClearOfTheChevron)
{
    ASSERT_NO_FATAL_FAILURE(launch(UnitedStates));
    ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(true));
    TRVToolRangeQueryHistoryPersistentData row;
    row.setQueryCountry(QStringLiteral("United States"));
    row.setQueryCountryID(QStringLiteral("US"));
    row.setQueryProvince(QStringLiteral("New York"));
    row.setQueryProvinceID(QStringLiteral("US-NY"));
    row.setQueryCity(QStringLiteral("New York City"));
    row.setQueryCityID(QStringLiteral("US-NY-NYC"));
    row.setQueryCounty(QStringLiteral("Manhattan Community Board 5 District"));
    row.setQueryCountyID(QStringLiteral("US-NY-NYC-MN5"));
    row.setPostalCode(QStringLiteral("10118"));
    ASSERT_TRUE(row.update());
    ASSERT_NO_FATAL_FAILURE(tapTool("range"));
    settleDown();
    QWidget* window = delegate->window();
    const QList<ui::Label*> codes = window->findChildren<ui::Label*>(QStringLiteral("historyPostalCode"));
    ASSERT_TRUE(std::any_of(codes.cbegin(), codes.cend(), [](const ui::Label* code) { return isPartlyShown(code); }))
        << "the remembered query's row";
    expectReadable();
}

TEST_F(TextClearanceScreensTest, TheOrderFormsToolsKeepTheirTitlesClearOfTheirFrames)
{
    ASSERT_NO_FATAL_FAILURE(launch(Japan));
    ASSERT_NO_FATAL_FAILURE(logInAsRegionalMember(true));
    ASSERT_NO_FATAL_FAILURE(tapTile("fillOrderTile"));
    auto* form = top<TRVRegionalOrderFormViewController>();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->navigationItem()->rightItem(), nullptr);
    tap(form->navigationItem()->rightItem()->view());
    settleAfter(1000);
    auto* forbidden = form->view()->findChild<ui::Button*>(QStringLiteral("forbiddenBtn"));
    ASSERT_NE(forbidden, nullptr);
    ASSERT_TRUE(isPartlyShown(forbidden)) << "the tools panel is down";
    expectReadable();
}

// One text of a screen, as a user of the region opens it, keeps its room
// from what is drawn beside it and is drawn no smaller than a person reads.
// Only that text is judged: other texts of the screen are other faults.
// The Discover tab's check-in screen, checked in with its button: the screen, or none.
TRVSignInViewController* checkIn(ScreenOpenings& t)
{
    t.tapTab(2);
    auto* discover = t.top<TRVExplorerViewController>();
    if (!discover)
        return nullptr;
    t.tap(discover->explorerCV()->cellForItem({0, 1}));
    auto* signIn = t.top<TRVSignInViewController>();
    if (!signIn)
        return nullptr;
    t.tap(signIn->signInBtn());
    t.settleDown();
    return signIn;
}

struct ClearCase
{
    const char* name;
    int country;
    Member member;
    Opening open;
    const char* text;
};

void PrintTo(const ClearCase& c, std::ostream* out)
{
    *out << c.name;
}

const ClearCase kClearCases[] = {
    // A caption of the Tools grid beside its dividers and the window's edge.
    {"OverseasToolsExchangeRate", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapTile("toolTile"); },
     "Exchange Rate"},
    {"JapanToolsExchangeRate", Japan, Regional, [](ScreenOpenings& t) { t.tapTile("toolTile"); }, "Exchange Rate"},
    // The check-in's result inside its white box.
    {"MainlandCheckInResult", Mainland, Regional,
     [](ScreenOpenings& t) {
         TRVSignInViewController* signIn = checkIn(t);
         ASSERT_NE(signIn, nullptr);
         ASSERT_TRUE(signIn->desLbl()->isVisible()) << "the check-in's result";
     },
     "desLbl"},
    // A region's name inside its tile's border.
    {"OverseasRegionSettingHongKong", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVSettingRegionViewController); }, "Hong Kong"},
    // The torch's word beside its bolt.
    {"OverseasQueryScannerTorch", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapQueryScanner(); },
     "Light on"},
    // The check-in tile's description beside the screen's edge, for a guest.
    {"MainlandDiscoverGuest", Mainland, Nobody, [](ScreenOpenings& t) { t.tapTab(2); }, "点此登录查看您的积分信息"},
    // Checked in today, back on the check-in screen: both lines inside the button's ring.
    {"MainlandCheckedInToday", Mainland, Regional,
     [](ScreenOpenings& t) {
         TRVSignInViewController* signIn = checkIn(t);
         ASSERT_NE(signIn, nullptr);
         t.tap(signIn->navigationItem()->leftItem()->view());
         t.settleDown();
         auto* discover = t.top<TRVExplorerViewController>();
         ASSERT_NE(discover, nullptr);
         t.tap(discover->explorerCV()->cellForItem({0, 1}));
         t.settleDown();
         ASSERT_EQ(t.top<TRVSignInViewController>(), signIn);
         ASSERT_TRUE(signIn->signInLbl()->text().startsWith(QStringLiteral("今日已签到"))) << "checked in today";
     },
     "signInLbl"},
    // The member tab's points and coupons when neither can be read: the
    // failure's words beside the line between the halves and the screen's edge.
    {"MainlandMemberTabUnread", Mainland, Regional,
     [](ScreenOpenings& t) {
         t.unreachable("user.getMyInfo");
         t.unreachable("coupon.couponUseDetail");
         t.tapTab(3);
         t.settleDown();
     },
     "网络不给力啊，亲!"},
    // A merchant's coupon row: the page buttons' titles inside their frames.
    {"OverseasMerchantCoupons", UnitedStates, Regional, [](ScreenOpenings& t) { t.tapMessage(1, 0); }, "Coupon"},
    // The Tools grid's customs assistant beside the divider.
    {"JapanToolsCustomsHelp", Japan, Regional, [](ScreenOpenings& t) { t.tapTile("toolTile"); }, "Customs Help"},
    // A one-word region name as wide as its tile's line.
    {"OverseasRegionSettingSingapore", UnitedStates, Regional,
     [](ScreenOpenings& t) { t.push(new TRVSettingRegionViewController); }, "Singapore"},
};

class TextClearanceCaseTest : public ScreenOpenings, public testing::WithParamInterface<ClearCase>
{
};

TEST_P(TextClearanceCaseTest, TheTextKeepsClearAndReadable)
{
    const ClearCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(launch(c.country));
    ASSERT_NO_FATAL_FAILURE(logInFor(ScreenCase{c.name, c.country, c.member, c.open}));
    settleDown();
    ASSERT_NO_FATAL_FAILURE(c.open(*this));
    settleDown();
    saveWindow(QStringLiteral("clear-") + QString::fromLatin1(c.name) + QStringLiteral(".png"));
    QWidget* window = delegate->window();
    QStringList faults = textsCrowded(window) + textsTooSmall(window);
    // The text is named by its words or, where the server writes them, by its view's name.
    const QString text = QString::fromUtf8(c.text);
    const QString words = QLatin1Char('"') + text + QLatin1Char('"');
    const QString view = QLatin1Char('\'') + text + QLatin1Char('\'');
    faults.removeIf([&](const QString& line) { return !line.contains(words) && !line.contains(view); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, TextClearanceCaseTest, testing::ValuesIn(kClearCases),
                         [](const testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

} // namespace
