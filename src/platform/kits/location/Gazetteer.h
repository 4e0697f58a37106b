#pragma once

#include "location/GazetteerOutlines.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {

// A place of the gazetteer, with the ids and names of the region database:
// mainland provinces and districts by division code, cities by telephone area
// code, Hong Kong, Macau and Taiwan by the database's own ids; other
// countries by their two letters.
struct GazetteerPlace
{
    enum Level
    {
        Country,
        Province,
        City,
        District
    };
    Level level = Country;
    int parent = -1; // index in places(), -1 for a country
    QString simplified;
    QString traditional;
    QString english;
    QString id;
    QString citycode; // the map service's form: "0755", "1852"
    QString adcode;   // a district's id
    QStringList aliases;
    double latitude = 0; // WGS-84; NaN for a place not placed (Gazetteer::notPlaced)
    double longitude = 0;
    bool namedInTraditional = false; // Hong Kong, Macau and Taiwan
    bool outlined = false;           // false: known by name only, at its city's centre

    // The name the map service there gives: traditional in Hong Kong, Macau
    // and Taiwan, simplified elsewhere (English where there is no other).
    QString name() const;
};

// A place's name in both scripts, as its line of the gazetteer writes them.
struct GazetteerScripts
{
    QString simplified;
    QString traditional;
};

// A place a map names on its ground: a city, or a district that stands somewhere
// of its own (outlined: one known by name only lies at its city's centre).
struct GazetteerGroundPlace
{
    int place = -1;  // index in Gazetteer::places()
    bool isCity = false;
    QString name;    // GazetteerPlace::name()
    QString simplified;
    QString traditional;
    QString english;
    double latitude = 0;
    double longitude = 0;
    bool operator==(const GazetteerGroundPlace&) const = default;
};

// A place with the places it lies in; parts that do not apply are null.
struct GazetteerChain
{
    const GazetteerPlace* country = nullptr;
    const GazetteerPlace* province = nullptr;
    const GazetteerPlace* city = nullptr;
    const GazetteerPlace* district = nullptr;

    // The most particular place of the chain; nullptr for an empty chain.
    const GazetteerPlace* deepest() const;
    bool isEmpty() const { return country == nullptr; }
};

// Where every province, city and district of the mainland, Hong Kong, Macau
// and Taiwan lies (its outline and centre), and every other country's land.
// Built by scripts/make-gazetteer and bundled with the kits; read once, then
// only looked up, from any thread.
class Gazetteer
{
public:
    // The bundled gazetteer; an empty one when the bundle cannot be read.
    static const Gazetteer& bundled();
    // Whether this process has begun to read the bundled gazetteer whole
    // (bundled()), which the lighter readings below never do.
    static bool bundledReadBegun();
    // The gazetteer of a file; an empty one, said in the log with the path and
    // why, when the file is missing or refused.
    static Gazetteer fromFile(const QString& path);
    // nullopt when the data is not a gazetteer, is cut short or does not match
    // its checksum (any byte changed); why says which, where given.
    static std::optional<Gazetteer> fromData(const QByteArray& data, QString* why = nullptr);
    // The names of every place of a gazetteer's data, in both scripts with its
    // other names, the places not placed among them, read from its table of
    // places alone (no outline, no checksum). Empty when the data is not a
    // gazetteer. The build derives the tables of words a line keeps whole from
    // them (location/PlaceTables.h).
    static QStringList placeNamesOf(const QByteArray& data);
    // Each place's name in both scripts, in the order of placeNamesOf, read as
    // lightly: the build derives from them the names a screen may have to write
    // in its own script. Empty when the data is not a gazetteer.
    static QList<GazetteerScripts> placeScriptsOf(const QByteArray& data);
    // The places a map names on its ground, in the order of places(), read from
    // the table of places and the outlines' sizes alone (no point of an outline
    // made, no checksum). Empty when the data is not a gazetteer. The build
    // keeps them as a table of their own (platform::bundledGroundPlaces), which a
    // map opened before the whole reading has ended names its ground from.
    static QList<GazetteerGroundPlace> groundPlacesOf(const QByteArray& data);

    // What the file was made from: the boundary and naming packages' versions
    // and the region database's, tab-separated.
    const QString& sources() const { return m_sources; }

    // Every place that stands somewhere: outlined, or at its city's seat.
    const QList<GazetteerPlace>& places() const { return m_places; }
    // The places of the region database that no source places (a city newer than every source,
    // whose seat none gives, and its towns), known by their names and ids alone: their latitude
    // and longitude are NaN, a parent is an index in places() or, from places().size() on, in this
    // list. No point, outline, chain or ground name is ever one of them.
    const QList<GazetteerPlace>& notPlaced() const { return m_notPlaced; }
    // The rings of a place's outline as the file draws them, in 1e-4 degrees
    // (x east, y north); none for a place known by name only.
    QList<QList<QPoint>> ringsOf(int place) const;
    GazetteerChain chainOf(int index) const;

    // The district (or country) a WGS-84 point lies in: inside its outline,
    // else, where no outline holds it, the one whose outline passes within a
    // few kilometres (a shore, a gap left between two simplified outlines). An
    // empty chain out at sea.
    GazetteerChain placeAt(double latitude, double longitude) const;
    // The district (or country) whose outline holds a WGS-84 point, with no reach past the
    // outlines: an empty chain on a shore, in a gap between outlines or at sea.
    GazetteerChain placeHolding(double latitude, double longitude) const;
    // The cell of the outlines' index a WGS-84 point falls in (placeAt reads that cell's lines);
    // -1 for no position, where placeAt gives an empty chain.
    static int cellAt(double latitude, double longitude);
    // A byte for each cell of the index: 'Y' where placeAt gives every point of the cell the
    // country `countryId`, 'N' where it gives none of them that country, '?' where it differs
    // within the cell (a line crosses it or passes within reach).
    QByteArray countryCells(const QString& countryId) const;
    // The most particular country, province, city or district an address names,
    // in simplified or traditional characters, in English or by another name
    // (Macau's Portuguese: "Freguesia da Sé"), with or without its kind ("南京",
    // "南京市", "Tianzhong"), preferring the one whose city and province the
    // text names too. Letters are compared without case or accents, a name of
    // the alphabet only as whole words.
    // An empty chain where the most particular place the text names is one not placed: it lies
    // somewhere in its province, but not at the province's point.
    GazetteerChain placeNamedIn(const QString& address) const;
    // That place not placed, or nullptr where the text names none or one that is placed.
    const GazetteerPlace* notPlacedNamedIn(const QString& address) const;
    // A name without what it is ("南京市" → "南京", "沙田區" → "沙田", "綠島鄉" → "綠島",
    // "Tianzhong Town" → "Tianzhong"), or itself.
    static QString stemOf(const QString& name);

private:
    struct Name
    {
        int place = -1;
        QString text;
        bool whole = false; // the place's own name as written there (or in English), not its stem, other script or alias
        // A mainland county's English name without its kind ("Fu" of "Fu County"): one syllable of
        // pinyin, which an English text of Hong Kong or Taiwan writes for its own places ("Fu Tei
        // Au", "Tsing Yi"). It names the county only inside a place the text has named before it.
        bool insideOnly = false;
    };

    // A place by its index: in places(), else, past its end, in notPlaced().
    const GazetteerPlace& entry(int index) const;
    // The country a place lies in (itself for a country).
    const GazetteerPlace& countryOf(int index) const;
    // True when inner is outer or lies inside it.
    bool encloses(int outer, int inner) const;
    // The index of the most particular place the text names (see placeNamedIn), -1 for none.
    int namedIn(const QString& address) const;
    void index();

    QString m_sources;
    QList<GazetteerPlace> m_places;
    QList<GazetteerPlace> m_notPlaced;
    GazetteerOutlines m_land;
    // By their first two characters (nameKey): a name of one character under it and U+0000.
    QHash<quint32, std::vector<Name>> m_names;
};

} // namespace platform
