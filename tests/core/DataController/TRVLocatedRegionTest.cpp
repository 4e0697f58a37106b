#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "location/Gazetteer.h"
#include "location/LocalMapSearch.h"

#include <gtest/gtest.h>

// The address form's locate button: the fix is reverse geocoded from the gazetteer, and the
// names it answers are looked up in the region database for the ids the form stores. Every
// mainland district the map search can answer must be found there, with the id it answers.
TEST(LocatedRegion, EveryMainlandDistrictTheMapSearchAnswersIsFoundInTheRegionDatabase)
{
    FacadeFixture fixture;
    const platform::Gazetteer& gazetteer = platform::Gazetteer::bundled();
    int checked = 0;
    int misses = 0;
    for (int i = 0; i < gazetteer.places().size() && misses < 10; ++i) {
        const platform::GazetteerPlace& place = gazetteer.places()[i];
        const platform::GazetteerChain chain = gazetteer.chainOf(i);
        if (place.level != platform::GazetteerPlace::District || !place.outlined ||
            chain.country->id != QLatin1String("CN"))
            continue;
        const platform::ReGeocodeSearchResponse answer = platform::LocalMapSearch::reGeocode(
            {6, {static_cast<float>(place.latitude), static_cast<float>(place.longitude)}});
        ASSERT_TRUE(answer.regeocode && answer.regeocode->addressComponent);
        const platform::AddressComponent& a = *answer.regeocode->addressComponent;
        const QVariantMap codes = fixture.facade.getCodesWithProvinceName(a.province, a.city, a.district);
        if (codes.value(QStringLiteral("county_id")).toString() != a.adcode || a.adcode.isEmpty()) {
            ADD_FAILURE() << QString(a.province + a.city + a.district).toStdString() << " (" << a.adcode.toStdString()
                          << ") is not found by the locate button";
            ++misses;
        }
        ++checked;
    }
    EXPECT_GT(checked, 2500);
    // The seat of Tianjin's Jizhou, which once answered nothing.
    const platform::ReGeocodeSearchResponse jizhou = platform::LocalMapSearch::reGeocode({6, {40.045f, 117.408f}});
    ASSERT_TRUE(jizhou.regeocode && jizhou.regeocode->addressComponent);
    const platform::AddressComponent& a = *jizhou.regeocode->addressComponent;
    EXPECT_EQ(fixture.facade.getCodesWithProvinceName(a.province, a.city, a.district),
              (QVariantMap{{QStringLiteral("province_id"), QStringLiteral("120000")},
                           {QStringLiteral("city_id"), QStringLiteral("022")},
                           {QStringLiteral("county_id"), QStringLiteral("120119")}}));
}
