#include "location/PlaceTables.h"

#include "location/Gazetteer.h"
#include "location/ServerDatum.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtNumeric>

#include <cstdlib>

using namespace platform;

// The tables the UI kit bundles are the ones its gazetteer gives, text for
// text: a gazetteer remade without its tables made again would have the kit
// keep words whole that no place is named any more, and split the new ones.
TEST(PlaceTables, TheBundledTablesAreThoseOfTheBundledGazetteer)
{
    QFile gazetteer(QStringLiteral(":/gazetteer/gazetteer.bin"));
    ASSERT_TRUE(gazetteer.open(QIODevice::ReadOnly));
    const QByteArray data = gazetteer.readAll();
    for (const PlaceTableFile& file : placeTableFiles()) {
        SCOPED_TRACE(file.fileName.toStdString());
        const SortedTexts& bundled = bundledPlaceTable(file.table);
        EXPECT_GT(bundled.size(), 1000);
        EXPECT_EQ(bundled.texts(), SortedTexts::of(SortedTexts::bytesOf(placeTableTexts(file.table, data))).texts());
    }
    const QList<GazetteerGroundPlace> ground = Gazetteer::groundPlacesOf(data);
    ASSERT_GT(ground.size(), 3000);
    EXPECT_TRUE(bundledGroundPlaces() == ground) << "the maps' ground";
}

// The ground's block gives back every place as it was written, and none from
// a block cut short or of another kind.
TEST(PlaceTables, TheGroundsBlockKeepsEachPlaceAndRefusesWhatHoldsNone)
{
    const QList<GazetteerGroundPlace> places = {
        {7, true, QStringLiteral("油尖旺區"), QStringLiteral("油尖旺区"), QStringLiteral("油尖旺區"),
         QStringLiteral("Yau Tsim Mong"), 22.3119, 114.1707},
        {-1, false, QString(), QStringLiteral("𠀾村"), QString(), QStringLiteral("Nameless"), -0.5, -179.99},
    };
    const QByteArray bytes = groundPlacesBytes(places);
    EXPECT_TRUE(groundPlacesOfBytes(bytes) == places);
    QByteArray shifted = QByteArray(1, '\0') + bytes;
    EXPECT_TRUE(groundPlacesOfBytes(QByteArray::fromRawData(shifted.constData() + 1, bytes.size())) == places)
        << "not aligned";
    for (const QByteArray& refused : {QByteArray(), bytes.left(40), bytes.chopped(2), QByteArray(bytes + 'x'),
                                      QByteArray(bytes).replace(0, 3, "XYZ")}) {
        EXPECT_TRUE(groundPlacesOfBytes(refused).isEmpty()) << refused.size();
    }
    EXPECT_TRUE(groundPlacesOfBytes(groundPlacesBytes({})).isEmpty());
}

// What each table holds, as the screens look it up.
TEST(PlaceTables, EachTableHoldsItsKindOfName)
{
    const struct
    {
        PlaceTable table;
        const char* name;
        bool held;
    } cases[] = {
        {PlaceTable::Words, "嘉模堂區", true},      // each part of a bracketed name
        {PlaceTable::Words, "氹仔", true},
        {PlaceTable::Words, "嘉模堂區（氹仔）", false}, // not the whole
        {PlaceTable::Words, "深圳市", true},
        {PlaceTable::Words, "Shenzhen", false},     // Chinese characters only
        {PlaceTable::WordStems, "海南", true},      // 海南省
        {PlaceTable::WordStems, "黎母山", true},    // 黎母山镇
        {PlaceTable::WordStems, "深圳市", false},
        {PlaceTable::WrittenOtherwiseInSimplified, "广东省", true},
        {PlaceTable::WrittenOtherwiseInSimplified, "廣東省", false},
        {PlaceTable::WrittenOtherwiseInTraditional, "廣東省", true},
        {PlaceTable::WrittenOtherwiseInSimplified, "南山区", true},
        {PlaceTable::WrittenOtherwiseInSimplified, "北京市", false}, // alike in both
        {PlaceTable::WrittenOtherwiseInTraditional, "北京市", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bundledPlaceTable(c.table).contains(QString::fromUtf8(c.name)), c.held);
    }
}

// The mainland's cells say of every point what the gazetteer says of it, wherever they answer:
// a position is then sent in the datum it would have been sent in had the gazetteer been read.
// Points of a fine grid over the mainland and its neighbours' borders and coasts, and on the
// cells' own edges, against placeAt.
TEST(PlaceTables, TheMainlandCellsSayWhatTheGazetteerSaysWhereverTheyAnswer)
{
    const Gazetteer& gazetteer = Gazetteer::bundled();
    const QByteArray cells = bundledMainlandCells();
    ASSERT_EQ(cells, gazetteer.countryCells(QLatin1String(kMainlandCountryId))) << "the bundled gazetteer's";
    qsizetype answered = 0, asked = 0;
    const auto check = [&](double latitude, double longitude) {
        const int cell = Gazetteer::cellAt(latitude, longitude);
        ASSERT_GE(cell, 0);
        const char said = cells.at(cell);
        if (said == '?') {
            ++asked;
            return;
        }
        ++answered;
        const GazetteerChain chain = gazetteer.placeAt(latitude, longitude);
        const bool mainland = chain.country && chain.country->id == QLatin1String(kMainlandCountryId);
        ASSERT_EQ(said == 'Y', mainland) << latitude << ", " << longitude;
    };
    // Every 0.047 degrees (some 5 km, not a divisor of the cells' half degree).
    for (double latitude = 3.0; latitude <= 54.0; latitude += 0.047)
        for (double longitude = 72.0; longitude <= 136.0; longitude += 0.047)
            ASSERT_NO_FATAL_FAILURE(check(latitude, longitude));
    // The cells' own edges and corners, and a hair inside them.
    for (double latitude = 3.0; latitude <= 54.0; latitude += 0.5)
        for (double longitude = 72.0; longitude <= 136.0; longitude += 0.5)
            for (const double d : {0.0, 0.00005, 0.49995})
                ASSERT_NO_FATAL_FAILURE(check(latitude + d, longitude + d));
    EXPECT_GT(answered, 4 * asked) << "most points answered by their cell";

    const struct
    {
        const char* where;
        double latitude, longitude;
        char said;
    } places[] = {
        {"Tiananmen", 39.9087, 116.3975, 'Y'},
        {"the middle of Sichuan", 30.5, 103.0, 'Y'},
        {"the Pacific", 10.0, 160.0, 'N'},
        {"Ulaanbaatar", 47.92, 106.92, 'N'},
        {"Wan Chai station, by Shenzhen's border", 22.2776, 114.1730, '?'},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.where);
        EXPECT_EQ(cells.at(Gazetteer::cellAt(p.latitude, p.longitude)), p.said);
    }
    EXPECT_EQ(Gazetteer::cellAt(91.0, 0.0), -1);
    EXPECT_EQ(Gazetteer::cellAt(qQNaN(), 0.0), -1);
}

// A mainland position, and one far from the mainland, go out in the server's datum without the
// gazetteer being read: a screen that sends one as the first of a process waits for no reading.
// Run in a process of its own, which has read nothing yet.
TEST(PlaceTables, APositionFarFromAnyLineIsSentWithoutReadingTheGazetteer)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto sendTwo = [] {
        if (Gazetteer::bundledReadBegun())
            std::_Exit(3);
        const GeoCoordinate beijing{39.9087, 116.3975};
        const GeoCoordinate pacific{10.0, 160.0};
        const bool right = serverFromWgs84(beijing) == gcj02FromWgs84(beijing) && serverFromWgs84(pacific) == pacific;
        std::_Exit(!right ? 2 : Gazetteer::bundledReadBegun() ? 1 : 0);
    };
    EXPECT_EXIT(sendTwo(), testing::ExitedWithCode(0), "")
        << "3: read before, 2: a position sent in the wrong datum, 1: the gazetteer read";
}
