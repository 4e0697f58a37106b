// The service-point search with the map-search kit of this machine (its
// gazetteer) geocoding the region the user picks: a town the region database
// offers but no source places is not found, rather than found at the city or
// province around it.
#include "AddressPickerTestSupport.h"
#include "ShopScreensTestSupport.h"

#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/LanxShop/ShopSearch/TRVShopSearchViewController.h"

#include "Kits.h"
#include "controls/Label.h"
#include "location/LocalMapSearchService.h"
#include "server/RequestLog.h"

using namespace shop_testing;
using namespace shop_screens_testing;

namespace {

class ShopSearchUnplacedTest : public ShopScreensTest
{
protected:
    void SetUp() override
    {
        ShopScreensTest::SetUp();
        // A phone set to simplified Chinese: the picker names the places as the mainland writes them.
        platform::UserDefaults::standard().setStringList(QStringLiteral("AppleLanguages"),
                                                         {QStringLiteral("zh-Hans")});
        platform::Kits::setMapSearch(&gazetteerSearch);
    }
    void TearDown() override
    {
        ShopScreensTest::TearDown();
        platform::Kits::setMapSearch(&kits.mapSearch);
    }

    platform::LocalMapSearchService gazetteerSearch;
};

// Xinjiang's newest cities have no outline and no seat in any source: their province's point is
// Urumqi's, hundreds of kilometres off, and its points are not near the town the user chose.
TEST_F(ShopSearchUnplacedTest, ATownNoSourcePlacesIsNotFoundAndNoPointsAreAskedFor)
{
    const struct
    {
        const char* city;
        const char* town;
    } cases[] = {{"胡杨河市", "共青镇"}, {"新星市", "黄田镇"}, {"白杨市", "一六三团"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.town);
        auto* search = new TRVShopSearchViewController;
        show(search);
        ASSERT_TRUE(ui::user::tap(search->regionButton()));
        advance(TRVPageUtility::DelayMs);
        auto* picker = qobject_cast<TRVAddressPickerViewController*>(navigation->topViewController());
        ASSERT_NE(picker, nullptr);
        ASSERT_NO_FATAL_FAILURE(address_picker::tapPlace(picker, "新疆维吾尔自治区"));
        ASSERT_NO_FATAL_FAILURE(address_picker::tapPlace(picker, c.city));
        ASSERT_NO_FATAL_FAILURE(address_picker::tapPlace(picker, c.town));
        advance(TRVPageUtility::DelayMs);
        ASSERT_EQ(navigation->topViewController(), search);
        EXPECT_EQ(search->regionLabel()->text(), QString::fromUtf8(c.town));
        ASSERT_TRUE(ui::user::tap(search->descTextField()));
        ui::user::type(search->descTextField(), QStringLiteral("人民路"));
        ui::user::pressKey(search->descTextField(), Qt::Key_Return);
        const devserver::RequestLog& log = server->requestLog();
        const auto askedForPoints = [&log] { return log.last(QStringLiteral("store.nearList")); };
        ASSERT_TRUE(waitFor([&] { return !alertsOnScreen().isEmpty() || askedForPoints(); })) << "the search answers";
        EXPECT_EQ(alertsOnScreen(), (QStringList{QStringLiteral("消息|没有找到这个地点，请检查地区和地址")}));
        EXPECT_FALSE(search->loadingView() && search->loadingView()->isVisible());
        EXPECT_TRUE(search->aryShops().isEmpty());
        ui::user::settle();
        if (const auto asked = askedForPoints()) {
            const auto param = [&asked](const char* name) {
                return asked->params.value(QString::fromLatin1(name)).toString().toStdString();
            };
            FAIL() << "asked for the points of city " << param("cityCode") << " near " << param("latitude") << ","
                   << param("longitude");
        }
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("确定")));
    }
}

} // namespace
