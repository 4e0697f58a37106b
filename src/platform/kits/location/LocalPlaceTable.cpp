#include "location/LocalPlaceTable.h"

#include "location/GeoCoordinate.h"

namespace platform {

namespace {

Place place(const char* province, const char* city, const char* district, const char* citycode,
            const char* adcode, double latitude, double longitude)
{
    return {QString::fromUtf8(province),
            QString::fromUtf8(city),
            QString::fromUtf8(district),
            QString::fromLatin1(citycode),
            QString::fromLatin1(adcode),
            latitude,
            longitude};
}

// The places of Hong Kong are named in traditional characters, as the map
// service there answers; an address written in simplified characters names
// them too. Only the characters of those names that differ are folded.
QString folded(QString text)
{
    static const QList<std::pair<QChar, QChar>> simplified{{QChar(0x5225), QChar(0x522B)},  // 別 别
                                                            {QChar(0x5340), QChar(0x533A)}}; // 區 区
    for (const auto& [traditional, plain] : simplified)
        text.replace(traditional, plain);
    return text;
}

// "深圳市" is also written "深圳"; a one-character stem would match too much.
bool names(const QString& writtenAddress, const QString& writtenName)
{
    if (writtenName.isEmpty())
        return false;
    const QString address = folded(writtenAddress);
    const QString name = folded(writtenName);
    if (address.contains(name))
        return true;
    static const QList<QChar> suffixes{QChar(0x5E02), QChar(0x7701), QChar(0x533A)}; // 市 省 区
    const QString stem = name.chopped(1);
    return stem.size() >= 2 && suffixes.contains(name.back()) && address.contains(stem);
}

} // namespace

QString Place::formattedAddress() const
{
    return province + (city == province ? QString() : city) + district;
}

const QList<Place>& LocalPlaceTable::places()
{
    // The first place of each city is its centre: it wins when an address names only the city.
    static const QList<Place> table{
        place("上海市", "上海市", "黄浦区", "021", "310101", 31.2304, 121.4737),
        place("上海市", "上海市", "浦东新区", "021", "310115", 31.2215, 121.5447),
        place("北京市", "北京市", "东城区", "010", "110101", 39.9288, 116.4164),
        place("北京市", "北京市", "朝阳区", "010", "110105", 39.9215, 116.4431),
        place("广东省", "广州市", "越秀区", "020", "440104", 23.1291, 113.2644),
        place("广东省", "深圳市", "福田区", "0755", "440304", 22.5431, 114.0579),
        place("广东省", "深圳市", "南山区", "0755", "440305", 22.5333, 113.9304),
        place("浙江省", "杭州市", "上城区", "0571", "330102", 30.2427, 120.1693),
        place("四川省", "成都市", "锦江区", "028", "510104", 30.5728, 104.0668),
        place("湖北省", "武汉市", "江岸区", "027", "420102", 30.6000, 114.3050),
        place("陕西省", "西安市", "莲湖区", "029", "610104", 34.2656, 108.9436),
        place("香港特別行政區", "香港特別行政區", "油尖旺區", "1852", "810012", 22.3120, 114.1710),
    };
    return table;
}

const Place* LocalPlaceTable::find(const QString& address)
{
    QString plain = address;
    plain.remove(QLatin1Char(' '));
    const Place* best = nullptr;
    int bestScore = 0;
    for (const Place& p : places()) {
        const int score = names(plain, p.district)   ? 3
                          : names(plain, p.city)     ? 2
                          : names(plain, p.province) ? 1
                                                     : 0;
        if (score > bestScore) {
            best = &p;
            bestScore = score;
        }
    }
    return best;
}

const Place* LocalPlaceTable::nearest(double latitude, double longitude, double withinMeters)
{
    const Place* best = nullptr;
    double bestDistance = withinMeters;
    for (const Place& p : places()) {
        const double d = distanceInMeters({latitude, longitude}, {p.latitude, p.longitude});
        if (d <= bestDistance) {
            best = &p;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace platform
