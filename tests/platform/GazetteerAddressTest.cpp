// Addresses as people write them: a name read inside the place named before it.
#include "GazetteerTestCases.h"

#include "location/Gazetteer.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

TEST(GazetteerAddresses, ALaterNameIsReadInsideThePlaceNamedBeforeIt)
{
    const struct
    {
        const char* address;
        const char* answer;
    } cases[] = {
        // Streets of one city named after districts of another.
        {"上海市长寿路", "中国/上海市/上海市/-"},
        {"上海市延吉中路", "中国/上海市/上海市/-"},
        {"上海市江宁路", "中国/上海市/上海市/-"},
        {"上海市昌平路", "中国/上海市/上海市/-"},
        {"上海市武进路", "中国/上海市/上海市/-"},
        {"上海市武宁路", "中国/上海市/上海市/-"},
        {"上海市江阴路", "中国/上海市/上海市/-"},
        {"广州市江南西路", "中国/广东省/广州市/-"},
        {"三沙市永兴岛", "中国/海南省/三沙市/-"},
        // A district of the named city is still found, and the one of that city.
        {"上海市普陀区长寿路", "中国/上海市/上海市/普陀区"},
        {"南京市鼓楼区中山路", "中国/江苏省/南京市/鼓楼区"},
        {"福州市鼓楼区", "中国/福建省/福州市/鼓楼区"},
        {"重庆市长寿区", "中国/重庆市/重庆市/长寿区"},
        {"长寿区", "中国/重庆市/重庆市/长寿区"},
        // A place named after the city it lies in.
        {"鼓楼区 南京市", "中国/江苏省/南京市/鼓楼区"},
        // Townships without their kind, as a city or a district; Matsu is its county.
        {"綠島", "台灣/台灣/臺東縣/綠島鄉"},
        {"臺東縣蘭嶼", "台灣/台灣/臺東縣/蘭嶼鄉"},
        {"北竿", "台灣/台灣/連江縣/北竿鄉"},
        {"東引", "台灣/台灣/連江縣/東引鄉"},
        {"馬祖", "台灣/台灣/連江縣/-"},
        {"马祖", "台灣/台灣/連江縣/-"},
        {"马祖南竿", "台灣/台灣/連江縣/南竿鄉"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(gazetteerChainText(Gazetteer::bundled().placeNamedIn(QString::fromUtf8(c.address))).toStdString(),
                  std::string(c.answer));
    }
}

// Every district's name is a street's name in some other city: "<city><district's stem>路", each
// written as it is there, is in the city, whichever district and city.
TEST(GazetteerAddresses, EveryCityKeepsAStreetNamedAfterAnotherCitysDistrict)
{
    const Gazetteer& g = Gazetteer::bundled();
    const QList<GazetteerPlace>& places = g.places();
    QList<int> cities;
    QStringList stems;
    QList<int> stemParents;
    QStringList allNames;
    for (int i = 0; i < places.size(); ++i) {
        const GazetteerPlace& p = places[i];
        for (const QString& name : {p.simplified, p.traditional})
            allNames << name << Gazetteer::stemOf(name);
        if (p.level == GazetteerPlace::City)
            cities << i;
        // The stem the reader knows a place by (two characters at least: "长寿" of 长寿区).
        if (const QString stem = Gazetteer::stemOf(p.name());
            p.level == GazetteerPlace::District && stem.size() >= 2 && stem != p.name()) {
            stems << stem;
            stemParents << p.parent;
        }
    }
    ASSERT_FALSE(cities.isEmpty());
    ASSERT_FALSE(stems.isEmpty());
    QStringList wrong;
    for (int city : cities) {
        const GazetteerPlace& c = places[city];
        QStringList longer; // names that begin with the city's
        for (const QString& name : allNames)
            if (name.size() > c.name().size() && name.startsWith(c.name()))
                longer << name;
        for (qsizetype s = 0; s < stems.size(); ++s) {
            if (stemParents[s] == city)
                continue;
            const QString address = c.name() + stems[s] + QStringLiteral("路");
            // Where the city's name and the stem run together into a longer name ("九龍" and "坡頭"
            // read "九龍坡"), the text names that place: no reader can tell.
            if (std::any_of(longer.begin(), longer.end(), [&](const QString& name) { return address.startsWith(name); }))
                continue;
            const GazetteerChain chain = g.placeNamedIn(address);
            if (chain.city != &c && wrong.size() < 60)
                wrong << address + QStringLiteral(" → ") + gazetteerChainText(chain);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}
