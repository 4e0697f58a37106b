#include "location/PlaceTables.h"

#include <gtest/gtest.h>

#include <QFile>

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
