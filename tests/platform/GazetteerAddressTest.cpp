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
            if (std::any_of(longer.cbegin(), longer.cend(), [&](const QString& name) { return address.startsWith(name); }))
                continue;
            const GazetteerChain chain = g.placeNamedIn(address);
            if (chain.city != &c && wrong.size() < 60)
                wrong << address + QStringLiteral(" → ") + gazetteerChainText(chain);
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// Addresses of Hong Kong and Taiwan in English, and a Kowloon street in Chinese: a mainland
// county's name counts only as a whole word of the text in its own language, so one syllable of
// Cantonese or of a street's name is not a county of the mainland; the places the world calls by
// their own English names are found by them.
TEST(GazetteerAddresses, AStreetOrAWordOfAnotherLanguageIsNoMainlandCounty)
{
    const struct
    {
        const char* address;
        const char* answer;
    } cases[] = {
        // One syllable of a Hong Kong name is no county: 富县, 眉县, 易县, 沛县 are not named here.
        {"Fu Tei Au Road, Sheung Shui", "香港/香港/新界/北區"},
        {"Wah Fu Estate", "-/-/-/-"},
        {"Mei Foo Sun Chuen", "-/-/-/-"},
        {"Tsing Yi", "香港/香港/新界/葵青區"},
        {"Pei Ho Street, Sham Shui Po", "香港/香港/九龍/深水埗區"},
        {"Kwai Chung", "香港/香港/新界/葵青區"},
        {"Lantau Island", "香港/香港/新界/離島區"},
        // A Kowloon street named after Beijing is a street of Kowloon.
        {"尖沙咀北京道1號", "香港/香港/九龍/油尖旺區"},
        {"北京道1號", "-/-/-/-"},
        // Taiwan's Changhua is not Hainan's town of that pinyin.
        {"Changhua Lukang", "台灣/台灣/彰化縣/鹿港鎮"},
        {"Kao-hsiung", "台灣/台灣/高雄市/-"},
        // Border towns by the names the world knows them by.
        {"Horgos", "中国/新疆维吾尔自治区/伊犁哈萨克自治州/霍尔果斯市"},
        {"Erenhot", "中国/内蒙古自治区/锡林郭勒盟/二连浩特市"},
        // A mainland county is still named in English: whole, or inside its city.
        {"Fu County", "中国/陕西省/延安市/富县"},
        {"Yan'an Fu", "中国/陕西省/延安市/富县"},
        {"Baoding Yi", "中国/河北省/保定市/易县"},
        {"Shenzhen Luohu", "中国/广东省/深圳市/罗湖区"},
        // And in Chinese, in either script, as before.
        {"深圳市羅湖區人民南路口岸大樓", "中国/广东省/深圳市/罗湖区"},
        {"富县", "中国/陕西省/延安市/富县"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(gazetteerChainText(Gazetteer::bundled().placeNamedIn(QString::fromUtf8(c.address))).toStdString(),
                  std::string(c.answer));
    }
}
