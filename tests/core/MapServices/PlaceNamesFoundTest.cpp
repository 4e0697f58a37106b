// Every place a screen offers is found by the geocoders that stand for the map
// services: the map-search kit's gazetteer (the mainland's AMap) and the
// stand-in server's web geocoder (Google's), whatever language the phone reads
// the region database in, as the services themselves find them.
#include "DataController/Address/DataModel/Persistence/TRVRegionLanguageTables.h"
#include "handlers/Geocoding.h"
#include "location/Gazetteer.h"
#include "location/GeoCoordinate.h"
#include "location/WebGeocoder.h"
#include "Resources.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrl>

#include <cmath>
#include <optional>

using platform::Gazetteer;
using platform::GazetteerChain;
using platform::GazetteerPlace;

namespace {

// A text a screen offers, and the ids of the place it names.
struct OfferedPlace
{
    QString text;
    GazetteerPlace::Level level = GazetteerPlace::Country;
    QString country, province, city, cityName, county;
};

bool isChinaOrItsRegions(const QString& country)
{
    static const QStringList ours{QStringLiteral("CN"), QStringLiteral("HK"), QStringLiteral("MC"), QStringLiteral("TW")};
    return ours.contains(country);
}

// What the pickers offer from one language table and the search sends for it: a country, a
// province, a province and its city, the three with the county (the row's text form).
template <class Table> void collectOffered(QList<OfferedPlace>& offered, QSet<QString>& seen)
{
    const auto offer = [&](OfferedPlace place) {
        if (!place.text.trimmed().isEmpty() && !seen.contains(place.text)) {
            seen.insert(place.text);
            offered << place;
        }
    };
    for (const Table& row : Table::findBySQL()) {
        const QString country = row.country_id();
        // Hong Kong, Macau and Taiwan are offered as the provinces of their tab; abroad the
        // gazetteer knows a country's land, not its provinces.
        if (!isChinaOrItsRegions(country)) {
            offer({row.country_name(), GazetteerPlace::Country, country, {}, {}, {}, {}});
            continue;
        }
        offer({row.province_name(), GazetteerPlace::Province, country, row.province_id(), {}, {}, {}});
        offer({row.province_name() + u' ' + row.city_name(), GazetteerPlace::City, country, row.province_id(),
               row.city_id(), row.city_name(), {}});
        if (!row.county_name().isEmpty())
            offer({row.description(), GazetteerPlace::District, country, row.province_id(), row.city_id(),
                   row.city_name(), row.county_id()});
    }
}

// The gazetteer's place of those ids.
const GazetteerPlace* placeOf(const OfferedPlace& offered)
{
    const Gazetteer& g = Gazetteer::bundled();
    for (const GazetteerPlace& p : g.places()) {
        if (p.level != offered.level)
            continue;
        switch (p.level) {
        case GazetteerPlace::Country:
            if (p.id == offered.country)
                return &p;
            break;
        case GazetteerPlace::Province:
            if (p.id == offered.province)
                return &p;
            break;
        case GazetteerPlace::City:
            // One area code may serve several cities of a province ("028": Chengdu, Ziyang, Meishan).
            if (p.id == offered.city && g.places()[p.parent].id == offered.province &&
                QStringList({p.simplified, p.traditional, p.english}).contains(offered.cityName))
                return &p;
            break;
        case GazetteerPlace::District:
            if (p.id == offered.county)
                return &p;
            break;
        }
    }
    return nullptr;
}

// The stand-in server's answer to the text as the web geocoder sends it; none for ZERO_RESULTS.
std::optional<platform::GeoCoordinate> webGeocoded(const QString& text)
{
    const QString query = platform::WebGeocoder::queryText(text, QString(), QString(), {});
    const QJsonObject answer = QJsonDocument::fromJson(
        devserver::geocodeAnswer("address=" + QUrl::toPercentEncoding(query, "+") + "&sensor=true")).object();
    if (answer.value(QStringLiteral("status")).toString() != QLatin1String("OK"))
        return std::nullopt;
    const QJsonObject location = answer.value(QStringLiteral("results"))
                                     .toArray()
                                     .first()
                                     .toObject()
                                     .value(QStringLiteral("geometry"))
                                     .toObject()
                                     .value(QStringLiteral("location"))
                                     .toObject();
    return platform::GeoCoordinate{location.value(QStringLiteral("lat")).toDouble(),
                                   location.value(QStringLiteral("lng")).toDouble()};
}

bool chainHolds(const GazetteerChain& chain, const GazetteerPlace* place)
{
    return chain.country == place || chain.province == place || chain.city == place || chain.district == place;
}

// The place itself, or the one inside it that bears its name: a municipality's city (北京市 of
// 北京市), a city's one county-level entry (东莞市 of 东莞市), the city a province's English name also
// names ("Jilin"). A text cannot tell them apart, and the one found lies in the other.
bool isOrBearsTheNameOf(const GazetteerPlace* found, const GazetteerPlace* expected)
{
    if (found == expected)
        return true;
    if (!found || found->parent < 0 || &Gazetteer::bundled().places()[found->parent] != expected)
        return false;
    const QStringList names{expected->simplified, expected->traditional, expected->english};
    return names.contains(found->simplified) || names.contains(found->traditional) || names.contains(found->english);
}

// Why a text is not found as the place it offers; empty when it is. The place is found where it
// lies: at its own point, or inside its land (a district known by name only has no land of its own).
QString whyNotFound(const QString& text, const GazetteerPlace* expected)
{
    const Gazetteer& g = Gazetteer::bundled();
    QStringList why;
    const GazetteerChain named = g.placeNamedIn(text);
    if (!isOrBearsTheNameOf(named.deepest(), expected))
        why << QStringLiteral("the gazetteer finds ") +
                   (named.deepest() ? named.deepest()->simplified + u' ' + named.deepest()->id : QStringLiteral("nothing"));
    const std::optional<platform::GeoCoordinate> at = webGeocoded(text);
    if (!at) {
        why << QStringLiteral("the web geocoder answers ZERO_RESULTS");
    } else if (!(*at == platform::GeoCoordinate{expected->latitude, expected->longitude}) &&
               !chainHolds(g.placeAt(at->latitude, at->longitude), expected)) {
        why << QStringLiteral("the web geocoder answers %1,%2, outside it").arg(at->latitude).arg(at->longitude);
    }
    return why.join(QStringLiteral("; "));
}

// Why a text is found at all; empty when neither geocoder finds anything. A place no source places
// is found nowhere: its province's point is another city's, hundreds of kilometres off.
QString whyFound(const QString& text)
{
    QStringList why;
    if (const GazetteerPlace* found = Gazetteer::bundled().placeNamedIn(text).deepest())
        why << QStringLiteral("the gazetteer finds ") + found->simplified + u' ' + found->id;
    if (const std::optional<platform::GeoCoordinate> at = webGeocoded(text))
        why << QStringLiteral("the web geocoder answers %1,%2").arg(at->latitude).arg(at->longitude);
    return why.join(QStringLiteral("; "));
}

// The place not placed that an offered text stands for, if any: a district by its id, a city by its
// province, area code (which several cities share) and name.
const GazetteerPlace* notPlacedOf(const OfferedPlace& offered)
{
    const Gazetteer& g = Gazetteer::bundled();
    for (const GazetteerPlace& p : g.notPlaced()) {
        if (p.level == GazetteerPlace::District && offered.level == GazetteerPlace::District && p.id == offered.county)
            return &p;
        if (p.level == GazetteerPlace::City && offered.level == GazetteerPlace::City && p.id == offered.city &&
            g.places().value(p.parent).id == offered.province &&
            QStringList({p.simplified, p.traditional, p.english}).contains(offered.cityName))
            return &p;
    }
    return nullptr;
}

// A place not placed with the places it lies in, outermost first.
QList<const GazetteerPlace*> notPlacedChain(const GazetteerPlace& place)
{
    const Gazetteer& g = Gazetteer::bundled();
    QList<const GazetteerPlace*> chain{&place};
    for (int i = place.parent; i >= 0;) {
        const GazetteerPlace& p = i < g.places().size() ? g.places()[i] : g.notPlaced()[i - g.places().size()];
        chain.prepend(&p);
        i = p.parent;
    }
    return chain;
}

} // namespace

TEST(PlaceNamesFound, EveryPlaceTheScreensOfferInEveryLanguageOfTheRegionDatabase)
{
    QList<OfferedPlace> offered;
    QSet<QString> seen;
    collectOffered<TRVRegionPersistentData_zh_Hans>(offered, seen);
    collectOffered<TRVRegionPersistentData_zh_Hant>(offered, seen);
    collectOffered<TRVRegionPersistentData_en>(offered, seen);
    // The overseas tab's countries are the region tables' texts, in each region's language.
    for (const char* key : {"韩国", "日本", "马来西亚", "新加坡", "泰国", "越南", "美国", "澳洲"}) {
        static const QHash<QString, QString> codes{
            {QStringLiteral("韩国"), QStringLiteral("KR")},   {QStringLiteral("日本"), QStringLiteral("JP")},
            {QStringLiteral("马来西亚"), QStringLiteral("MY")}, {QStringLiteral("新加坡"), QStringLiteral("SG")},
            {QStringLiteral("泰国"), QStringLiteral("TH")},   {QStringLiteral("越南"), QStringLiteral("VN")},
            {QStringLiteral("美国"), QStringLiteral("US")},   {QStringLiteral("澳洲"), QStringLiteral("AU")}};
        for (const char* table : {"Mainland", "HMT", "Overseas"}) {
            const QString name = platform::Resources::localizedString(QString::fromUtf8(key), QLatin1String(table));
            if (!seen.contains(name)) {
                seen.insert(name);
                offered << OfferedPlace{name, GazetteerPlace::Country, codes.value(QString::fromUtf8(key)), {}, {}, {}, {}};
            }
        }
    }
    ASSERT_GT(offered.size(), 3 * 3000) << "every district in three languages";
    QStringList wrong;
    QSet<const GazetteerPlace*> notPlaced;
    for (const OfferedPlace& o : std::as_const(offered)) {
        if (const GazetteerPlace* p = notPlacedOf(o)) {
            notPlaced.insert(p);
            if (const QString why = whyFound(o.text); !why.isEmpty())
                wrong << o.text + QStringLiteral(" is placed by no source, but ") + why;
            continue;
        }
        const GazetteerPlace* expected = placeOf(o);
        if (!expected) {
            wrong << o.text + QStringLiteral(": no such place in the gazetteer");
            continue;
        }
        if (const QString why = whyNotFound(o.text, expected); !why.isEmpty())
            wrong << o.text + QStringLiteral(": ") + why;
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " not found:\n"
                                 << wrong.mid(0, 80).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(notPlaced.size(), Gazetteer::bundled().notPlaced().size()) << "each is offered";
}

// A place the gazetteer knows of but no source places is found nowhere by any of its names, in
// either script or English, alone, within its province and city, or before a street or a service
// point's name: never at its province's point, nor at a point of another city.
TEST(PlaceNamesFound, APlaceNoSourcePlacesIsFoundNowhereByAnyOfItsNames)
{
    const Gazetteer& g = Gazetteer::bundled();
    ASSERT_FALSE(g.notPlaced().isEmpty());
    QStringList wrong;
    for (const GazetteerPlace& place : g.notPlaced()) {
        EXPECT_TRUE(std::isnan(place.latitude) && std::isnan(place.longitude)) << place.simplified.toStdString();
        const QList<const GazetteerPlace*> chain = notPlacedChain(place);
        QStringList texts;
        // A mainland county's English name without its kind, alone, names no place at all: one
        // syllable of pinyin or two is a word of Hong Kong's and Taiwan's own English names.
        QString bareEnglishStem;
        for (const auto script : {&GazetteerPlace::simplified, &GazetteerPlace::traditional, &GazetteerPlace::english}) {
            QStringList names;
            for (const GazetteerPlace* p : chain.mid(1)) // the country is not written
                names << p->*script;
            const QString own = place.*script;
            texts << own << names.join(u' ');
            if (const QString stem = Gazetteer::stemOf(own); stem.size() >= 2) {
                texts << stem;
                if (script == &GazetteerPlace::english && stem != own && place.level == GazetteerPlace::District)
                    bareEnglishStem = stem;
            }
            // Chinese names run together; the alphabet's stand as whole words.
            if (script != &GazetteerPlace::english)
                texts << names.join(QString());
            for (const char* after : {" 人民路8号", "Renmin Road", "浦东张江服务点", "旺角服務點"})
                texts << names.join(u' ') + u' ' + QString::fromUtf8(after);
        }
        texts << place.aliases;
        texts.removeDuplicates();
        for (const QString& text : std::as_const(texts)) {
            if (const QString why = whyFound(text); !why.isEmpty())
                wrong << text + QStringLiteral(": ") + why;
            if (text == bareEnglishStem && !place.aliases.contains(text)) {
                // Nothing, or the city around it whose name it holds ("Xinxing Core"), not placed either.
                if (const GazetteerPlace* taken = g.notPlacedNamedIn(text); taken && !chain.contains(taken))
                    wrong << text + QStringLiteral(": taken for ") + taken->simplified;
            } else if (g.notPlacedNamedIn(text) != &place) {
                wrong << text + QStringLiteral(": not taken for ") + place.simplified;
            }
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// Named cases: the names of the issue, in each script and language a person types them.
TEST(PlaceNamesFound, MacausParishesAndTaiwansTownshipsByEveryName)
{
    const struct
    {
        const char* text;
        const char* district; // the gazetteer's id
    } cases[] = {
        {"Macau Macau Peninsula Sé", "8530101"},
        {"Sé", "8530101"},
        {"Freguesia da Sé", "8530101"},
        {"se", "8530101"},
        {"Santo António", "8530105"},
        {"Santo Antonio", "8530105"},
        {"澳門花王堂區", "8530105"},
        {"花王堂区", "8530105"},
        {"花王堂區", "8530105"},
        {"São Lázaro", "8530102"},
        {"São Lourenço", "8530103"},
        {"Nossa Senhora de Fátima", "8530104"},
        {"Taipa", "8530201"},
        {"Coloane", "8530202"},
        {"Taiwan Changhua County Tianzhong Town", "8861207"},
        {"Tianzhong Town", "8861207"},
        {"Tianzhong", "8861207"},
        {"台湾 彰化县 田中镇", "8861207"},
        {"臺灣 彰化縣 田中鎮", "8861207"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        OfferedPlace offered;
        offered.level = GazetteerPlace::District;
        offered.county = QString::fromLatin1(c.district);
        const GazetteerPlace* expected = placeOf(offered);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(whyNotFound(QString::fromUtf8(c.text), expected).toStdString(), "");
    }
    // Cotai, between Taipa and Coloane, is of the islands, not one parish.
    const GazetteerChain cotai = Gazetteer::bundled().placeNamedIn(QStringLiteral("Cotai"));
    ASSERT_NE(cotai.city, nullptr);
    EXPECT_EQ(cotai.city->id, QStringLiteral("85302"));
    EXPECT_EQ(cotai.district, nullptr);
}

// A name of the alphabet is a whole word: inside another word, or run into it, it names nothing.
TEST(PlaceNamesFound, ANameOfTheAlphabetIsFoundOnlyAsWholeWords)
{
    const struct
    {
        const char* text;
        const char* found; // the deepest place's id, "" for nothing
    } cases[] = {
        {"Séoul", ""},
        {"Sé Cathedral", "8530101"},
        {"Sha Tin", "8520307"},
        {"SHA TIN", "8520307"},
        {"Shatin", "8520307"}, // as it is also written
        {"Taipei Da'an District", "8860101"},
        {"Taipei Daan District", "8860101"},
        {"Tianzhongxiang", ""},
        {"Tianzhong Town 7-Eleven", "8861207"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const GazetteerPlace* found = Gazetteer::bundled().placeNamedIn(QString::fromUtf8(c.text)).deepest();
        EXPECT_EQ(found ? found->id.toStdString() : std::string(), std::string(c.found));
    }
}
