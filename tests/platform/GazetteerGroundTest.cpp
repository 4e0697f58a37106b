// The gazetteer against the ground: places named from the world, given as a phone's receiver
// gives them (WGS-84), and invariants over every outline of the file.
#include "GazetteerTestCases.h"
#include "TestSupport.h"
#include "location/Gazetteer.h"

#include <QFile>
#include <QHash>
#include <QRect>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

using namespace platform;

namespace {

const GazetteerStanding kGroundPoints[] = {
    // Hong Kong and Macau, where the mainland's shifted datum put points in the neighbour's land.
    {"Wan Chai station", 22.2776, 114.1730, "香港/香港/香港島/灣仔區"},
    {"Central's Statue Square", 22.2808, 114.1596, "香港/香港/香港島/中西區"},
    {"Sha Tin station", 22.3826, 114.1870, "香港/香港/新界/沙田區"},
    {"A-Ma Temple", 22.1862, 113.5310, "澳門/澳門/澳門半島/風順堂區"},
    {"Macau's Border Gate", 22.2150, 113.5490, "澳門/澳門/澳門半島/花地瑪堂區"},
    {"St Lazarus' church", 22.1983, 113.5451, "澳門/澳門/澳門半島/望德堂區"},
    {"the Grand Lisboa", 22.1905, 113.5434, "澳門/澳門/澳門半島/大堂區"},
    {"Taipa Village", 22.1530, 113.5560, "澳門/澳門/澳門外島/嘉模堂區（氹仔）"},
    {"Coloane Village", 22.1170, 113.5510, "澳門/澳門/澳門外島/聖方濟各堂區（路環）"},
    // Hengqin is Zhuhai's, across the channel from Taipa and Coloane.
    {"Hengqin", 22.1330, 113.5160, "中国/广东省/珠海市/香洲区"},
    // Kinmen and Matsu are Taiwan's, whatever Fujian's outlines draw over them.
    {"Beigan", 26.2240, 119.9970, "台灣/台灣/連江縣/北竿鄉"},
    {"Dongju", 25.9600, 119.9750, "台灣/台灣/連江縣/莒光鄉"},
    {"Nangan's Jieshou", 26.1590, 119.9330, "台灣/台灣/連江縣/南竿鄉"},
    {"Lieyu", 24.4330, 118.2400, "台灣/台灣/金門縣/烈嶼鄉"},
    {"Kinmen's Jincheng", 24.4343, 118.3186, "台灣/台灣/金門縣/金城鎮"},
    {"Fuzhou's own Lianjiang", 26.1970, 119.5390, "中国/福建省/福州市/连江县"},
    {"Xiamen's Gulangyu", 24.4470, 118.0670, "中国/福建省/厦门市/思明区"},
    // Taiwan: the county seats have their own land, and the islands theirs.
    {"Taipei 101", 25.0340, 121.5645, "台灣/台灣/臺北市/信義區"},
    {"Taoyuan's city hall", 24.9936, 121.3010, "台灣/台灣/桃園市/桃園區"},
    {"Miaoli station", 24.5704, 120.8223, "台灣/台灣/苗栗縣/苗栗市"},
    {"Changhua station", 24.0817, 120.5385, "台灣/台灣/彰化縣/彰化市"},
    {"Nantou's county hall", 23.9021, 120.6906, "台灣/台灣/南投縣/南投市"},
    {"Pingtung station", 22.6690, 120.4860, "台灣/台灣/屏東縣/屏東市"},
    {"Yilan station", 24.7546, 121.7580, "台灣/台灣/宜蘭縣/宜蘭市"},
    {"Hualien station", 23.9930, 121.6010, "台灣/台灣/花蓮縣/花蓮市"},
    {"Taitung's old station", 22.7540, 121.1500, "台灣/台灣/臺東縣/臺東市"},
    {"Green Island", 22.6610, 121.4900, "台灣/台灣/臺東縣/綠島鄉"},
    {"Orchid Island", 22.0450, 121.5480, "台灣/台灣/臺東縣/蘭嶼鄉"},
    // The mainland.
    {"Hangzhou's Hubin", 30.2590, 120.1650, "中国/浙江省/杭州市/上城区"},
    {"Tiananmen", 39.9087, 116.3975, "中国/北京市/北京市/东城区"},
    {"Shanghai's People's Square", 31.2304, 121.4737, "中国/上海市/上海市/黄浦区"},
    {"Canton Tower", 23.1065, 113.3245, "中国/广东省/广州市/海珠区"},
    {"Shenzhen's Civic Centre", 22.5430, 114.0590, "中国/广东省/深圳市/福田区"},
    {"Datong's Drum Tower", 40.0920, 113.2990, "中国/山西省/大同市/平城区"},
    {"Urumqi's People's Square", 43.7930, 87.6310, "中国/新疆维吾尔自治区/乌鲁木齐市/天山区"},
    {"the Potala", 29.6578, 91.1169, "中国/西藏自治区/拉萨市/城关区"},
    {"Nanjing's Xinjiekou", 32.0416, 118.7784, "中国/江苏省/南京市/秦淮区"},
    // Other countries' land, small ones too; the sea is nobody's.
    {"St Peter's Basilica", 41.9022, 12.4539, "Vatican City/-/-/-"},
    {"San Marino's Palazzo Pubblico", 43.9363, 12.4465, "San Marino/-/-/-"},
    {"the Colosseum", 41.8902, 12.4922, "Italy/-/-/-"},
    {"Monaco's casino", 43.7394, 7.4278, "Monaco/-/-/-"},
    {"Tokyo station", 35.6812, 139.7671, "Japan/-/-/-"},
    {"Singapore's Padang", 1.2903, 103.8520, "Singapore/-/-/-"},
    {"Seoul City Hall", 37.5663, 126.9779, "South Korea/-/-/-"},
    {"Hanoi's Hoan Kiem Lake", 21.0287, 105.8524, "Vietnam/-/-/-"},
    // Across a border river a town is its own country's, however near China's districts.
    {"Lao Cai, across the Red River from Hekou", 22.4856, 103.9707, "Vietnam/-/-/-"},
    {"Sinuiju, across the Yalu from Dandong", 40.1006, 124.3981, "North Korea/-/-/-"},
    // At a border a town is its own country's, as fine as the land is drawn: a small country's
    // corner, an islet, a town a kilometre from the line.
    {"Menton, by the Italian border", 43.775, 7.500, "France/-/-/-"},
    {"Ventimiglia, across it", 43.7910, 7.6080, "Italy/-/-/-"},
    {"Pas de la Casa, Andorra's corner", 42.542, 1.733, "Andorra/-/-/-"},
    {"Andorra la Vella", 42.5063, 1.5218, "Andorra/-/-/-"},
    {"Vaduz", 47.1410, 9.5215, "Liechtenstein/-/-/-"},
    {"Yonaguni", 24.468, 123.000, "Japan/-/-/-"},
    {"Mong Cai, across the Ka Long from Dongxing", 21.525, 107.966, "Vietnam/-/-/-"},
    {"Dongxing", 21.5470, 107.9720, "中国/广西壮族自治区/防城港市/东兴市"},
    {"Muse, across the Shweli from Ruili", 23.9860, 97.9040, "Myanmar/-/-/-"},
    {"Ruili", 24.0130, 97.8510, "中国/云南省/德宏傣族景颇族自治州/瑞丽市"},
    // Jiegao, Ruili's trade zone, is the land China holds on the Shweli's south bank, in the river's
    // bend: Muse's land lies east and south of it, and the bank north-east of it is Myanmar's too.
    {"Jiegao", 23.9790, 97.8790, "中国/云南省/德宏傣族景颇族自治州/瑞丽市"},
    {"Muse, south of Jiegao", 23.9700, 97.8800, "Myanmar/-/-/-"},
    {"the Shweli's north bank at Ruili", 24.0040, 97.8760, "中国/云南省/德宏傣族景颇族自治州/瑞丽市"},
    {"the Shweli's south bank north-east of Jiegao", 24.0080, 97.9050, "Myanmar/-/-/-"},
    {"Zamyn-Uud, across the line from Erenhot", 43.7160, 111.9040, "Mongolia/-/-/-"},
    {"Erenhot", 43.6530, 111.9770, "中国/内蒙古自治区/锡林郭勒盟/二连浩特市"},
    {"Blagoveshchensk, across the Amur from Heihe", 50.2907, 127.5272, "Russia/-/-/-"},
    {"Heihe", 50.2450, 127.4900, "中国/黑龙江省/黑河市/爱辉区"},
    // Heixiazi's western half has been China's since 2008 (the file's county line stops at the old
    // channel, 4 km south); the eastern half, and Khabarovsk across the Amur, stayed Russia's.
    {"Heixiazi's west", 48.365, 134.500, "中国/黑龙江省/佳木斯市/抚远市"},
    {"Heixiazi's east", 48.400, 134.750, "Russia/-/-/-"},
    {"Khabarovsk", 48.4800, 135.0800, "Russia/-/-/-"},
    // Enclaves, territories and islands that a country's land drawn to a few hundred metres lost:
    // each is its own, the land around it its neighbour's.
    {"Gibraltar's Casemates Square", 36.1435, -5.3537, "Gibraltar/-/-/-"},
    {"Gibraltar's airport", 36.1512, -5.3469, "Gibraltar/-/-/-"},
    {"the Upper Rock", 36.1260, -5.3430, "Gibraltar/-/-/-"},
    {"La Línea, across the border", 36.1650, -5.3480, "Spain/-/-/-"},
    {"Büsingen am Hochrhein", 47.697, 8.690, "Germany/-/-/-"},
    {"Schaffhausen, around it", 47.6970, 8.6340, "Switzerland/-/-/-"},
    {"Campione d'Italia", 45.968, 8.972, "Italy/-/-/-"},
    {"Lugano, across the lake", 46.0037, 8.9511, "Switzerland/-/-/-"},
    {"Pulau Tekong", 1.410, 104.050, "Singapore/-/-/-"},
    {"Johor Bahru, across the strait", 1.4655, 103.7578, "Malaysia/-/-/-"},
    {"Trà Cổ at Mong Cai", 21.47, 108.04, "Vietnam/-/-/-"},
    // France's overseas departments have codes of their own, and their towns are theirs, not
    // France's, also on a shore only the coarser 1:10m land draws.
    {"Saint-Denis de La Réunion", -20.882, 55.450, "Réunion/-/-/-"},
    {"Mamoudzou, Mayotte", -12.7806, 45.2279, "Mayotte/-/-/-"},
    {"Cayenne", 4.9224, -52.3135, "French Guiana/-/-/-"},
    {"Paris", 48.8566, 2.3522, "France/-/-/-"},
    // Fiji's islands either side of the antimeridian, and the lands at its latitudes that a ring of
    // Fiji's drawn across the world took.
    {"Suva", -18.1416, 178.4419, "Fiji/-/-/-"},
    {"Labasa", -16.4300, 179.3600, "Fiji/-/-/-"},
    {"Taveuni, on the antimeridian", -16.8000, -179.9900, "Fiji/-/-/-"},
    {"La Paz's Zona Sur", -16.535, -68.08, "Bolivia/-/-/-"},
    {"Kariba town", -16.5167, 28.8000, "Zimbabwe/-/-/-"},
    {"southern Angola", -16.90, 17.00, "Angola/-/-/-"},
    {"Goiás", -16.90, -50.00, "Brazil/-/-/-"},
    {"Lavrentiya, Chukotka", 65.5800, -171.0000, "Russia/-/-/-"},
    {"the Pacific at 0, 150 W", 0.0, -150.0, ""},
    {"the Pacific north of Hawaii", 30.0, -155.0, ""},
    {"the Indian Ocean", -20.0, 80.0, ""},
};

} // namespace

TEST(GazetteerGround, NamedPointsAnswerThePlaceTheyLieIn)
{
    for (const GazetteerStanding& p : kGroundPoints) {
        SCOPED_TRACE(p.where);
        const GazetteerChain chain = Gazetteer::bundled().placeAt(p.latitude, p.longitude);
        EXPECT_EQ(chain.isEmpty() ? std::string() : gazetteerChainText(chain).toStdString(), std::string(p.answer));
    }
}

TEST(GazetteerGround, LandAtALandBorderIsHeldByItsOwnDistrict)
{
    // A county's line simplified by a kilometre cut off the land it holds in a border river's bend
    // or a narrow strip, which the neighbour's land does not hold either: such a point was answered
    // only as the nearest outline within reach, whichever side that lay on, and a point the
    // mainland's outline does not hold is not read back as the mainland's (ServerDatum). Its own
    // outline holds it.
    const GazetteerStanding held[] = {
        {"Jiegao, on the Shweli's south bank", 23.9790, 97.8790, "中国/云南省/德宏傣族景颇族自治州/瑞丽市"},
        // A strip some 3 km wide along the Tumen between North Korea and Russia.
        {"Hunchun's strip to Fangchuan", 42.4530, 130.5730, "中国/吉林省/延边朝鲜族自治州/珲春市"},
    };
    for (const GazetteerStanding& p : held) {
        SCOPED_TRACE(p.where);
        const GazetteerChain chain = Gazetteer::bundled().placeHolding(p.latitude, p.longitude);
        EXPECT_EQ(chain.isEmpty() ? std::string() : gazetteerChainText(chain).toStdString(), std::string(p.answer));
    }
}

TEST(GazetteerGround, ACitysPointLiesInItsCore)
{
    // The city's point is its seat's: the district its government sits in, in the city's core.
    const struct
    {
        const char* city;
        const char* seats; // the districts that may be its seat, "|"-separated
    } cities[] = {
        {"大同市", "平城区"},         {"三亚市", "天涯区|吉阳区"},  {"南通市", "崇川区"},
        {"深圳市", "福田区"},         {"杭州市", "上城区"},         {"南京市", "玄武区|秦淮区|鼓楼区"},
        {"长治市", "潞州区"},         {"海西蒙古族藏族自治州", "德令哈市"}, {"大兴安岭地区", "加格达奇区"},
        {"乌鲁木齐市", "天山区|沙依巴克区"},
    };
    const Gazetteer& g = Gazetteer::bundled();
    for (const auto& c : cities) {
        SCOPED_TRACE(c.city);
        const auto found = std::find_if(g.places().begin(), g.places().end(), [&](const GazetteerPlace& p) {
            return p.level == GazetteerPlace::City && p.simplified == QString::fromUtf8(c.city);
        });
        ASSERT_NE(found, g.places().end());
        const GazetteerChain chain = g.placeAt(found->latitude, found->longitude);
        ASSERT_NE(chain.district, nullptr);
        EXPECT_TRUE(QString::fromUtf8(c.seats).split(QLatin1Char('|')).contains(chain.district->simplified))
            << "answers " << chain.district->simplified.toStdString();
    }
}

TEST(GazetteerGround, EveryCitysPointIsTheCentreOfADistrictOfItsOwn)
{
    // A city's point is where one of its districts is centred, and answers that district: never a
    // point between districts, nor one of another city's.
    const Gazetteer& g = Gazetteer::bundled();
    QHash<int, QList<int>> districtsOf;
    for (int i = 0; i < g.places().size(); ++i)
        if (g.places()[i].level == GazetteerPlace::District && g.places()[i].outlined)
            districtsOf[g.places()[i].parent].append(i);
    for (int i = 0; i < g.places().size(); ++i) {
        const GazetteerPlace& city = g.places()[i];
        if (city.level != GazetteerPlace::City || city.outlined || districtsOf.value(i).isEmpty())
            continue;
        const GazetteerChain chain = g.placeAt(city.latitude, city.longitude);
        const GazetteerPlace* seat = chain.district;
        EXPECT_TRUE(seat && chain.city == &city && seat->latitude == city.latitude &&
                    seat->longitude == city.longitude)
            << city.simplified.toStdString() << "'s point answers " << gazetteerChainText(chain).toStdString();
    }
}

namespace {

struct GroundOutline
{
    int place = -1;
    QRect box;
    RingLines edges; // the rings' edges by latitude
};

// Even-odd over the rings, as the reader counts.
bool groundInside(const GroundOutline& outline, qint64 x, qint64 y)
{
    bool in = false;
    outline.edges.at(double(y), [&](const RingLines::Line& edge) {
        const QPoint& a = edge.to;
        const QPoint& b = edge.from;
        if ((a.y() > y) != (b.y() > y)) {
            const double crossX = a.x() + static_cast<double>(b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
            if (x < crossX)
                in = !in;
        }
    });
    return in;
}

QRect groundBox(const QList<QPoint>& points)
{
    QRect box;
    for (const QPoint& point : points)
        box = box.isNull() ? QRect(point, point) : box.united(QRect(point, point));
    return box;
}

} // namespace

TEST(GazetteerGround, NoTwoOutlinesOfOneLevelShareMoreThanASliver)
{
    // Points sampled on a grid over each outline's box: those inside it must lie in no other outline
    // of its kind (districts and the cities outlined as a whole are one kind, countries the other).
    // A shared edge, rounded to the file's unit, is a sliver: a point or two of a grid of 12 by 12.
    const Gazetteer& g = Gazetteer::bundled();
    std::vector<GroundOutline> outlines;
    for (int i = 0; i < g.places().size(); ++i) {
        if (!g.places()[i].outlined)
            continue;
        const QList<QList<QPoint>> rings = g.ringsOf(i);
        GroundOutline o{i, {}, RingLines(rings, true)};
        for (const QList<QPoint>& ring : rings) {
            const QRect box = groundBox(ring);
            o.box = o.box.isNull() ? box : o.box.united(box);
        }
        outlines.push_back(std::move(o));
    }
    const auto isCountry = [&](const GroundOutline& o) {
        return g.places()[o.place].level == GazetteerPlace::Country;
    };
    constexpr int steps = 12;
    QStringList overlapping;
    for (const GroundOutline& a : outlines) {
        std::vector<const GroundOutline*> neighbours;
        for (const GroundOutline& b : outlines)
            if (&a != &b && isCountry(a) == isCountry(b) && a.box.intersects(b.box))
                neighbours.push_back(&b);
        if (neighbours.empty())
            continue;
        QHash<int, int> shared;
        int inA = 0;
        for (int i = 0; i < steps; ++i) {
            for (int j = 0; j < steps; ++j) {
                const qint64 x = a.box.left() + (a.box.width() * (2 * i + 1)) / (2 * steps);
                const qint64 y = a.box.top() + (a.box.height() * (2 * j + 1)) / (2 * steps);
                if (!groundInside(a, x, y))
                    continue;
                ++inA;
                for (const GroundOutline* b : neighbours)
                    if (b->box.contains(static_cast<int>(x), static_cast<int>(y)) && groundInside(*b, x, y))
                        ++shared[b->place];
            }
        }
        for (auto it = shared.constBegin(); it != shared.constEnd(); ++it)
            if (it.value() > std::max(2, inA / 50))
                overlapping << g.places()[a.place].name() + QStringLiteral(" and ") + g.places()[it.key()].name();
    }
    EXPECT_TRUE(overlapping.isEmpty()) << overlapping.join(QStringLiteral(", ")).toStdString();
}

TEST(GazetteerGround, EveryCountrysCentreAnswersThatCountry)
{
    const Gazetteer& g = Gazetteer::bundled();
    for (const GazetteerPlace& p : g.places()) {
        if (p.level != GazetteerPlace::Country || !p.outlined)
            continue;
        EXPECT_EQ(g.placeAt(p.latitude, p.longitude).country, &p)
            << p.english.toStdString() << " at " << p.latitude << "," << p.longitude << " answers "
            << gazetteerChainText(g.placeAt(p.latitude, p.longitude)).toStdString();
    }
}

TEST(GazetteerGround, LandTheCoarserCountriesDrewIsStillSomeonesLand)
{
    // Points the file answered with a place when its countries were Natural Earth's 1:10m (every whole
    // degree on land, and a point inside each of its rings: Vanua Levu, Tokelau's atolls, every
    // islet): each still answers one, or land lies within 3 km (the finer shores move by that much
    // at most). A country's land the finer source leaves out is land all the same.
    QFile file(testing_support::fixture(QStringLiteral("platform/fixtures/gazetteer-coarser-land.tsv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const Gazetteer& g = Gazetteer::bundled();
    const auto answered = [&](double latitude, double longitude) {
        if (!g.placeAt(latitude, longitude).isEmpty())
            return true;
        constexpr double kStep = 0.005; // degrees, some 550 m
        for (int i = -5; i <= 5; ++i)
            for (int j = -5; j <= 5; ++j)
                if (!g.placeAt(latitude + i * kStep, longitude + j * kStep).isEmpty())
                    return true;
        return false;
    };
    int read = 0;
    QStringList lost;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        ++read;
        if (!answered(fields[0].toDouble(), fields[1].toDouble()))
            lost << line;
    }
    EXPECT_GT(read, 15000) << "the points were not read";
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " answer nothing: " << lost.mid(0, 20).join(QStringLiteral("; ")).toStdString();
}

TEST(GazetteerGround, TheDistrictsKnownByNameOnlyAreListedWithWhy)
{
    // The list the script writes beside the file: each district it has no outline for, and why. It
    // names every such district of the file and no outlined one.
    QFile file(testing_support::fixture(QStringLiteral("../resources/gazetteer/unoutlined.tsv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList reasons{QStringLiteral("development zone"), QStringLiteral("no boundary in the source")};
    const QString notPlaced = QStringLiteral("not placed: its city's seat is in no source");
    QSet<QString> listed, unplaced;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 5) << line.toStdString();
        EXPECT_TRUE(reasons.contains(f[4]) || f[4] == notPlaced ||
                    f[4].startsWith(QLatin1String("newer than the outlines (")))
            << line.toStdString();
        (f[4] == notPlaced ? unplaced : listed).insert(f[3]);
    }
    const Gazetteer& g = Gazetteer::bundled();
    QSet<QString> unoutlined;
    for (const GazetteerPlace& p : g.places()) {
        if (p.level != GazetteerPlace::District)
            continue;
        EXPECT_FALSE(p.outlined && listed.contains(p.id)) << p.simplified.toStdString() << " is outlined";
        // One no source places has no point: never put at another city's.
        EXPECT_FALSE(unplaced.contains(p.id)) << p.simplified.toStdString() << " is placed";
        if (p.outlined)
            continue;
        unoutlined.insert(p.id);
        // Known by name only, a district is at its city's seat.
        const GazetteerPlace& city = g.places()[p.parent];
        EXPECT_TRUE(p.latitude == city.latitude && p.longitude == city.longitude) << p.simplified.toStdString();
    }
    EXPECT_EQ(listed, unoutlined);
    QSet<QString> notPlacedDistricts;
    for (const GazetteerPlace& p : g.notPlaced()) {
        EXPECT_FALSE(p.outlined) << p.simplified.toStdString();
        if (p.level == GazetteerPlace::District)
            notPlacedDistricts.insert(p.id);
    }
    EXPECT_EQ(unplaced, notPlacedDistricts) << "the file knows them by name";
    // Taiwan's county seats share their county's stem, and have their own boundary all the same.
    for (const char* seat : {"桃園區", "苗栗市", "彰化市", "南投市", "屏東市", "宜蘭市", "花蓮市", "臺東市"}) {
        const auto found = std::find_if(g.places().begin(), g.places().end(), [&](const GazetteerPlace& p) {
            return p.level == GazetteerPlace::District && p.traditional == QString::fromUtf8(seat);
        });
        ASSERT_NE(found, g.places().end()) << seat;
        EXPECT_TRUE(found->outlined) << seat;
    }
}

// A ring that crossed the antimeridian as drawn (Fiji's, joining -180 to +180) held a band of the
// whole world: La Paz and southern Angola answered Fiji. Every ring of the file keeps to half of it.
TEST(GazetteerGround, NoRingSpansMoreThanHalfTheWorld)
{
    const Gazetteer& g = Gazetteer::bundled();
    QStringList wide;
    for (int i = 0; i < g.places().size(); ++i) {
        for (const QList<QPoint>& ring : g.ringsOf(i)) {
            const auto [west, east] = std::minmax_element(ring.begin(), ring.end(),
                                                          [](const QPoint& a, const QPoint& b) { return a.x() < b.x(); });
            if (east->x() - west->x() > 180 * 10000)
                wide << g.places()[i].name() + QStringLiteral(" from %1 to %2").arg(west->x() / 1e4).arg(east->x() / 1e4);
        }
    }
    EXPECT_TRUE(wide.isEmpty()) << wide.join(QStringLiteral(", ")).toStdString();
}

namespace {

// The distance in kilometres from a point to the nearest edge of a place's outline.
double kilometresToOutline(const Gazetteer& g, int place, double latitude, double longitude)
{
    const double east = std::cos(latitude * std::numbers::pi / 180);
    double nearest = std::numeric_limits<double>::infinity();
    for (const QList<QPoint>& ring : g.ringsOf(place)) {
        for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
            const double ax = (ring[i].x() / 1e4 - longitude) * east, ay = ring[i].y() / 1e4 - latitude;
            const double bx = (ring[i + 1].x() / 1e4 - longitude) * east, by = ring[i + 1].y() / 1e4 - latitude;
            const double dx = bx - ax, dy = by - ay;
            const double length2 = dx * dx + dy * dy;
            const double t = length2 > 0 ? std::clamp(-(ax * dx + ay * dy) / length2, 0.0, 1.0) : 0.0;
            nearest = std::min(nearest, std::hypot(ax + t * dx, ay + t * dy));
        }
    }
    return nearest * 111.2;
}

// "+3608-00521" or "+415408+0122711": degrees and minutes, or seconds too, of latitude then longitude.
std::optional<std::pair<double, double>> zonePosition(const QString& text)
{
    const qsizetype split = std::max(text.lastIndexOf(QLatin1Char('+')), text.lastIndexOf(QLatin1Char('-')));
    const auto degrees = [](QStringView part, int degreeDigits) -> std::optional<double> {
        const int sign = part.front() == QLatin1Char('-') ? -1 : 1;
        part = part.mid(1);
        if (part.size() != degreeDigits + 2 && part.size() != degreeDigits + 4)
            return std::nullopt;
        double value = part.left(degreeDigits).toInt() + part.mid(degreeDigits, 2).toInt() / 60.0;
        if (part.size() == degreeDigits + 4)
            value += part.mid(degreeDigits + 2, 2).toInt() / 3600.0;
        return sign * value;
    };
    if (split <= 0)
        return std::nullopt;
    const auto latitude = degrees(QStringView(text).left(split), 2);
    const auto longitude = degrees(QStringView(text).mid(split), 3);
    if (!latitude || !longitude)
        return std::nullopt;
    return std::make_pair(*latitude, *longitude);
}

} // namespace

// The places the world's time zones are named after, as the system's time-zone table (tzdata's
// zone.tab) lists them by country and territory, with where each stands to the minute: each is
// its country's land. The table's point can stand off the town's own land (Manama's in the gulf
// north of Bahrain, Aden's 15 km east of the port, Kwajalein's amid its lagoon, 56 km from the
// nearest islet drawn), so the country's outline may pass within 60 km instead; a band of another
// country over it (Fiji's over La Paz, 10,000 km from Fiji) or a country missing is caught. A
// territory with a code of its own (Gibraltar, Jersey, Bermuda) is its own place, so its zone's
// point is held by its own land and by no other's. The table names the country ISO does; where the
// boundary data draws the land as another's (OpenStreetMap draws who holds it), the test says
// so by name.
TEST(GazetteerGround, EveryPlaceATimeZoneIsNamedAfterIsItsCountrysLand)
{
    QFile table(QStringLiteral("/usr/share/zoneinfo/zone.tab"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        GTEST_SKIP() << "no time-zone table on this machine (Debian's tzdata)";
    const Gazetteer& g = Gazetteer::bundled();
    // The gazetteer's ids where they are not ISO's: Macau is the region database's "MC", Monaco "MCO".
    const QHash<QString, QString> ours{{QStringLiteral("MO"), QStringLiteral("MC")},
                                       {QStringLiteral("MC"), QStringLiteral("MCO")}};
    QHash<QString, int> countries;
    for (int i = 0; i < g.places().size(); ++i)
        if (g.places()[i].level == GazetteerPlace::Country && g.places()[i].outlined)
            countries.insert(g.places()[i].id, i);
    // Zone, the country the boundary data draws there, and why.
    // (Western Sahara, which Morocco holds, OpenStreetMap draws as a territory of its own.)
    const QHash<QString, QString> heldByAnother{
        {QStringLiteral("Europe/Simferopol"), QStringLiteral("RU")}}; // Crimea, held by Russia since 2014
    QStringList wrong;
    int read = 0;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        const auto at = fields.size() >= 3 ? zonePosition(fields[1]) : std::nullopt;
        if (!at || fields[0] == QLatin1String("AQ"))
            continue; // Antarctica's stations stand on ice no country's outline holds
        ++read;
        const QString code = heldByAnother.value(fields[2], ours.value(fields[0], fields[0]));
        const GazetteerChain chain = g.placeAt(at->first, at->second);
        if (chain.country && chain.country->id == code)
            continue; // the mainland, Hong Kong, Macau and Taiwan, drawn by their districts
        // Land that holds the point is its own country's: a territory (Gibraltar) or an enclave is
        // never the land around it; only a point off the land may take a neighbour's within reach.
        if (const GazetteerChain held = g.placeHolding(at->first, at->second); held.country) {
            wrong << fields[2] + QStringLiteral(" (") + fields[0] + QStringLiteral(") stands in ") +
                         gazetteerChainText(held);
            continue;
        }
        const auto country = countries.constFind(code);
        if (country == countries.constEnd()) {
            const bool nearLand = !chain.isEmpty() || std::any_of(countries.begin(), countries.end(), [&](int place) {
                return kilometresToOutline(g, place, at->first, at->second) <= 60;
            });
            if (!nearLand)
                wrong << fields[2] + QStringLiteral(" (") + fields[0] + QStringLiteral(") is no country's land");
            continue;
        }
        if (const double off = kilometresToOutline(g, *country, at->first, at->second); off > 60)
            wrong << fields[2] + QStringLiteral(" (") + fields[0] + QStringLiteral(") answers ") +
                         gazetteerChainText(chain) + QStringLiteral(", %1 km from its country").arg(off, 0, 'f', 0);
    }
    EXPECT_GT(read, 300) << "the time-zone table was not read";
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}
