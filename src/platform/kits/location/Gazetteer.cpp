#include "location/Gazetteer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QResource>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>

namespace platform {

namespace {

// The key a name is filed under: its first two characters, or its one and U+0000.
quint32 nameKey(QChar first, QChar second = QChar())
{
    return (quint32(first.unicode()) << 16) | second.unicode();
}

constexpr double kGazetteerUnit = 1e4;     // outline points in 1e-4 degrees
constexpr int kGazetteerFieldCount = 11;
constexpr char kGazetteerMagic[] = "TRVGAZ03";
constexpr qsizetype kGazetteerMagicSize = 8;
constexpr qsizetype kGazetteerDigestSize = 32; // SHA-256 of everything after it

// Reads the file's numbers, refusing to go past its end.
class GazetteerReader
{
public:
    explicit GazetteerReader(const QByteArray& data) : m_data(data) {}
    bool ok() const { return m_ok; }
    qsizetype position() const { return m_at; }
    quint32 u32()
    {
        if (!m_ok || m_data.size() - m_at < 4) {
            m_ok = false;
            return 0;
        }
        const quint32 value = qFromLittleEndian<quint32>(m_data.constData() + m_at);
        m_at += 4;
        return value;
    }
    qint64 zigzag()
    {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (!m_ok || m_at >= m_data.size()) {
                m_ok = false;
                return 0;
            }
            const auto byte = static_cast<quint8>(m_data[m_at++]);
            value |= static_cast<quint64>(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return static_cast<qint64>(value >> 1) ^ -static_cast<qint64>(value & 1);
        }
        m_ok = false;
        return 0;
    }
    QByteArray bytes(quint32 count)
    {
        if (!m_ok || m_data.size() - m_at < static_cast<qsizetype>(count)) {
            m_ok = false;
            return {};
        }
        const QByteArray part = m_data.mid(m_at, count);
        m_at += count;
        return part;
    }

private:
    const QByteArray& m_data;
    qsizetype m_at = 0;
    bool m_ok = true;
};

} // namespace

QString Gazetteer::stemOf(const QString& name)
{
    // The longer kinds first: "堂區" before "區", "特别行政区" before "区".
    static const QStringList kinds{
        QStringLiteral("特别行政区"), QStringLiteral("特別行政區"), QStringLiteral("自治区"), QStringLiteral("自治區"),
        QStringLiteral("自治州"),     QStringLiteral("自治县"),     QStringLiteral("自治縣"), QStringLiteral("地区"),
        QStringLiteral("地區"),       QStringLiteral("新区"),       QStringLiteral("新區"),   QStringLiteral("堂區"),
        QStringLiteral("堂区"),       QStringLiteral("省"),         QStringLiteral("市"),     QStringLiteral("县"),
        QStringLiteral("縣"),         QStringLiteral("区"),         QStringLiteral("區"),     QStringLiteral("旗"),
        QStringLiteral("盟"),         QStringLiteral("乡"),         QStringLiteral("鄉"),     QStringLiteral("镇"),
        QStringLiteral("鎮"),
        // The region database's English names say what a place is after a blank ("Tianzhong Town").
        QStringLiteral(" Subdistrict"), QStringLiteral(" District"), QStringLiteral(" County"),
        QStringLiteral(" Township"), QStringLiteral(" Town"), QStringLiteral(" Banner"), QStringLiteral(" League"),
        QStringLiteral(" Prefecture"), QStringLiteral(" Area"), QStringLiteral(" City")};
    for (const QString& kind : kinds)
        if (name.endsWith(kind) && name.size() > kind.size())
            return name.chopped(kind.size());
    return name;
}

namespace {

// "嘉模堂區（氹仔）" is written "嘉模堂區", "Nossa Senhora do Carmo (Taipa)" "Nossa Senhora do Carmo";
// the bracketed name is an alias of its own.
QString gazetteerBare(QString name)
{
    qsizetype open = name.indexOf(QChar(0xFF08));
    if (open < 0)
        open = name.indexOf(QLatin1Char('('));
    return open < 0 ? name : name.left(open).trimmed();
}

bool gazetteerWordCharacter(QChar c)
{
    // Letters of the alphabets, not Chinese characters, which stand one against another unspaced.
    return c.isLetterOrNumber() && c.unicode() < 0x2E80;
}

// A name as it is compared: a person, and the map services, find "Sé" as "se" and "SE", "São
// Lázaro" as "Sao Lazaro", "Da'an" as "Daan", "Kao-hsiung" as "Kaohsiung", and a name with its
// blanks or without. Where the text
// read had blanks or a change of script, breaks (one more than the text's length) says that a word
// may begin or end there.
QString gazetteerFolded(const QString& text, std::vector<char>* breaks = nullptr)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    std::vector<char> blankBefore;
    blankBefore.reserve(decomposed.size());
    bool blank = false;
    for (const QChar c : decomposed) {
        // "Kao-hsiung" is Kaohsiung, as "Da'an" is Daan.
        if (c.category() == QChar::Mark_NonSpacing || c == QLatin1Char('\'') || c == QChar(0x2019) ||
            c == QLatin1Char('-') || c == QChar(0x2010) || c == QChar(0x2011))
            continue;
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        folded += c.toCaseFolded();
        blankBefore.push_back(blank);
        blank = false;
    }
    if (breaks) {
        breaks->assign(folded.size() + 1, 1);
        for (qsizetype i = 1; i < folded.size(); ++i)
            (*breaks)[i] = blankBefore[i] || !gazetteerWordCharacter(folded[i - 1]) || !gazetteerWordCharacter(folded[i]);
    }
    return folded;
}

// True where the text goes on with a street's kind, after a quarter's at most: "道", "路", "東路",
// "大街".
bool gazetteerStreetFollows(QStringView rest)
{
    static const QString quarters = QStringLiteral("东西南北中東");
    static const QStringList streets{QStringLiteral("大道"), QStringLiteral("大街"), QStringLiteral("路"),
                                     QStringLiteral("道"),   QStringLiteral("街"),   QStringLiteral("巷"),
                                     QStringLiteral("弄")};
    if (!rest.isEmpty() && quarters.contains(rest.front()))
        rest = rest.mid(1);
    return std::any_of(streets.begin(), streets.end(), [rest](const QString& kind) { return rest.startsWith(kind); });
}

} // namespace

QString GazetteerPlace::name() const
{
    const QString& chosen = namedInTraditional ? traditional : simplified;
    return chosen.isEmpty() ? english : chosen;
}

const GazetteerPlace* GazetteerChain::deepest() const
{
    return district ? district : city ? city : province ? province : country;
}

namespace {
std::atomic<bool> g_bundledReadBegun{false};
} // namespace

const Gazetteer& Gazetteer::bundled()
{
    static const Gazetteer gazetteer = [] {
        g_bundledReadBegun.store(true, std::memory_order_release);
        return fromFile(QStringLiteral(":/gazetteer/gazetteer.bin"));
    }();
    return gazetteer;
}

bool Gazetteer::bundledReadBegun()
{
    return g_bundledReadBegun.load(std::memory_order_acquire);
}

Gazetteer Gazetteer::fromFile(const QString& path)
{
    // Every map search answers from it: one that cannot be read is said at once, not left for a
    // person to find as searches that never find anything.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("gazetteer %s: not read (%s); map searches will find nothing", qUtf8Printable(path),
                 qUtf8Printable(file.errorString()));
        return Gazetteer();
    }
    QString why;
    std::optional<Gazetteer> g = fromData(file.readAll(), &why);
    if (!g) {
        qWarning("gazetteer %s: refused (%s); map searches will find nothing", qUtf8Printable(path),
                 qUtf8Printable(why));
        return Gazetteer();
    }
    return std::move(*g);
}

namespace {

// Hands `take` each line of a gazetteer's table of places as a function giving
// its fields' UTF-8 bytes, found by their tabs, no outline read and no checksum:
// only the fields taken are made texts (the whole table made one and parted as
// text took most of the reading). False when the data is not a gazetteer of
// this version or a line has the wrong number of fields.
template <typename Take>
bool forEachPlaceLine(const QByteArray& data, Take take)
{
    if (!data.startsWith(kGazetteerMagic))
        return false;
    GazetteerReader reader(data);
    reader.bytes(kGazetteerMagicSize + kGazetteerDigestSize);
    reader.bytes(reader.u32()); // its sources
    const QByteArray table = reader.bytes(reader.u32());
    if (!reader.ok())
        return false;
    const char* const begin = table.constData();
    const char* const tableEnd = begin + table.size();
    for (const char* at = begin; at < tableEnd;) {
        const auto* newline = static_cast<const char*>(std::memchr(at, '\n', size_t(tableEnd - at)));
        const char* const end = newline ? newline : tableEnd;
        const char* const line = at;
        at = end + 1;
        if (end == line)
            continue;
        std::array<const char*, kGazetteerFieldCount + 1> starts{};
        starts[0] = line;
        int fields = 1;
        for (const char* tab = line; (tab = static_cast<const char*>(std::memchr(tab, '\t', size_t(end - tab))));) {
            if (fields == kGazetteerFieldCount)
                return false;
            starts[size_t(fields++)] = ++tab;
        }
        if (fields != kGazetteerFieldCount)
            return false;
        starts[kGazetteerFieldCount] = end + 1;
        take([&starts](int f) {
            return QByteArrayView(starts[size_t(f)], starts[size_t(f) + 1] - 1 - starts[size_t(f)]);
        });
    }
    return true;
}

} // namespace

QStringList Gazetteer::placeNamesOf(const QByteArray& data)
{
    QStringList names;
    const bool read = forEachPlaceLine(data, [&names](const auto& field) {
        names << QString::fromUtf8(field(2)) << QString::fromUtf8(field(3));
        const QByteArrayView aliases = field(8);
        for (qsizetype start = 0; start < aliases.size();) {
            qsizetype bar = start;
            while (bar < aliases.size() && aliases[bar] != '|')
                ++bar;
            if (bar > start)
                names << QString::fromUtf8(aliases.sliced(start, bar - start));
            start = bar + 1;
        }
    });
    return read ? names : QStringList();
}

QList<GazetteerScripts> Gazetteer::placeScriptsOf(const QByteArray& data)
{
    QList<GazetteerScripts> scripts;
    const bool read = forEachPlaceLine(data, [&scripts](const auto& field) {
        scripts.append({QString::fromUtf8(field(2)), QString::fromUtf8(field(3))});
    });
    return read ? scripts : QList<GazetteerScripts>();
}

namespace {

// Where a gazetteer's outlines begin (past its table of places), or nothing.
std::optional<qsizetype> outlinesStart(const QByteArray& data)
{
    GazetteerReader reader(data);
    reader.bytes(kGazetteerMagicSize + kGazetteerDigestSize);
    reader.bytes(reader.u32()); // its sources
    reader.bytes(reader.u32()); // its table of places
    return reader.ok() ? std::optional<qsizetype>(reader.position()) : std::nullopt;
}

// Which places have an outline: the outlines' places and ring sizes read, each
// ring's points passed over by their bytes (a point's two numbers end at the
// two bytes without their high bit) instead of made. Nothing for data cut short.
std::optional<std::vector<bool>> outlinedPlaces(const QByteArray& data, qsizetype places)
{
    const std::optional<qsizetype> start = outlinesStart(data);
    if (!start)
        return std::nullopt;
    const auto* const bytes = reinterpret_cast<const quint8*>(data.constData());
    const qsizetype size = data.size();
    qsizetype at = *start;
    const auto u32 = [&]() -> std::optional<quint32> {
        if (size - at < 4)
            return std::nullopt;
        const quint32 value = qFromLittleEndian<quint32>(bytes + at);
        at += 4;
        return value;
    };
    std::vector<bool> outlined(size_t(places), false);
    const std::optional<quint32> outlines = u32();
    if (!outlines)
        return std::nullopt;
    for (quint32 o = 0; o < *outlines; ++o) {
        const std::optional<quint32> place = u32();
        const std::optional<quint32> rings = u32();
        if (!place || !rings || *place >= quint64(places))
            return std::nullopt;
        for (quint32 r = 0; r < *rings; ++r) {
            const std::optional<quint32> count = u32();
            if (!count)
                return std::nullopt;
            // The reading of the whole gazetteer refuses a ring of fewer points.
            if (*count >= 4)
                outlined[*place] = true;
            quint64 ends = 2ULL * *count;
            // Eight bytes at a time while they cannot hold the last end (most of a ring), then byte by byte.
            while (ends > 8 && size - at >= 8) {
                quint64 eight = 0;
                std::memcpy(&eight, bytes + at, 8);
                // Each byte without its high bit as a one, summed by a multiplication into the top byte.
                ends -= (((~eight & 0x8080808080808080ULL) >> 7) * 0x0101010101010101ULL) >> 56;
                at += 8;
            }
            for (; ends > 0; ++at) {
                if (at >= size)
                    return std::nullopt;
                if (!(bytes[at] & 0x80))
                    --ends;
            }
        }
    }
    return outlined;
}

} // namespace

QList<GazetteerGroundPlace> Gazetteer::groundPlacesOf(const QByteArray& data)
{
    struct Line
    {
        int level = 0;
        bool traditionalRegion = false;
        bool placed = false;
    };
    std::vector<Line> lines;
    QList<GazetteerGroundPlace> ground;
    const bool read = forEachPlaceLine(data, [&lines, &ground](const auto& field) {
        Line line;
        line.level = field(0).toInt();
        const int parent = field(1).toInt();
        line.placed = !field(9).isEmpty() || !field(10).isEmpty();
        // Named as the country it lies in names its places (GazetteerPlace::name).
        if (parent >= 0 && size_t(parent) < lines.size())
            line.traditionalRegion = lines[size_t(parent)].traditionalRegion;
        else
            line.traditionalRegion = field(5) == QByteArrayView("HK") || field(5) == QByteArrayView("MC") ||
                                     field(5) == QByteArrayView("TW");
        const int index = int(lines.size());
        lines.push_back(line);
        if (!line.placed || (line.level != GazetteerPlace::City && line.level != GazetteerPlace::District))
            return;
        const QByteArrayView chosen = line.traditionalRegion ? field(3) : field(2);
        ground.append({index, line.level == GazetteerPlace::City,
                       QString::fromUtf8(chosen.isEmpty() ? field(4) : chosen), QString::fromUtf8(field(2)),
                       QString::fromUtf8(field(3)), QString::fromUtf8(field(4)), field(9).toInt() / 1e6,
                       field(10).toInt() / 1e6});
    });
    if (!read)
        return {};
    // The places placed come first: their lines' indexes are those of places().
    const qsizetype placed = std::count_if(lines.begin(), lines.end(), [](const Line& line) { return line.placed; });
    const std::optional<std::vector<bool>> outlined = outlinedPlaces(data, placed);
    if (!outlined)
        return {};
    ground.removeIf([&outlined](const GazetteerGroundPlace& place) {
        return !place.isCity && !(*outlined)[size_t(place.place)];
    });
    return ground;
}

std::optional<Gazetteer> Gazetteer::fromData(const QByteArray& data, QString* why)
{
    const auto refuse = [why](const char* reason) -> std::optional<Gazetteer> {
        if (why)
            *why = QString::fromUtf8(reason);
        return std::nullopt;
    };
    if (!data.startsWith(kGazetteerMagic))
        return refuse("not a gazetteer of this version");
    if (data.size() < kGazetteerMagicSize + kGazetteerDigestSize)
        return refuse("cut short");
    const QByteArrayView body = QByteArrayView(data).sliced(kGazetteerMagicSize + kGazetteerDigestSize);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) !=
        QByteArrayView(data).sliced(kGazetteerMagicSize, kGazetteerDigestSize))
        return refuse("checksum does not match: damaged or cut short");
    // Past the checksum the file is the one the script wrote; the reader still refuses to go past
    // its end, for a file made wrongly.
    GazetteerReader reader(data);
    reader.bytes(kGazetteerMagicSize + kGazetteerDigestSize);
    Gazetteer g;
    g.m_sources = QString::fromUtf8(reader.bytes(reader.u32()));
    const QString text = QString::fromUtf8(reader.bytes(reader.u32()));
    if (!reader.ok())
        return refuse("cut short");
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        bool levelOk = false, parentOk = false, latOk = false, lonOk = false;
        GazetteerPlace p;
        if (f.size() != kGazetteerFieldCount)
            return refuse("a place of the wrong number of fields");
        const int level = f[0].toInt(&levelOk);
        p.parent = f[1].toInt(&parentOk);
        // A place no source places has no point, and comes after every place that has one.
        const bool placed = !f[9].isEmpty() || !f[10].isEmpty();
        if (placed) {
            p.latitude = f[9].toInt(&latOk) / 1e6;
            p.longitude = f[10].toInt(&lonOk) / 1e6;
        } else {
            p.latitude = p.longitude = std::numeric_limits<double>::quiet_NaN();
            latOk = lonOk = true;
        }
        if (!levelOk || !parentOk || !latOk || !lonOk || level < GazetteerPlace::Country ||
            level > GazetteerPlace::District || p.parent < -1 || p.parent >= g.m_places.size() + g.m_notPlaced.size())
            return refuse("a place of unreadable numbers");
        if (placed && !g.m_notPlaced.isEmpty())
            return refuse("a place placed after one not placed");
        p.level = static_cast<GazetteerPlace::Level>(level);
        p.simplified = f[2];
        p.traditional = f[3];
        p.english = f[4];
        p.id = f[5];
        p.citycode = f[6];
        p.adcode = f[7];
        p.aliases = f[8].split(QLatin1Char('|'), Qt::SkipEmptyParts);
        const GazetteerPlace* country = &p;
        while (country->parent >= 0)
            country = &g.entry(country->parent);
        static const QStringList traditionalRegions{QStringLiteral("HK"), QStringLiteral("MC"), QStringLiteral("TW")};
        p.namedInTraditional = traditionalRegions.contains(country->id);
        (placed ? g.m_places : g.m_notPlaced).append(p);
    }
    const quint32 outlines = reader.u32();
    for (quint32 o = 0; reader.ok() && o < outlines; ++o) {
        const quint32 place = reader.u32();
        const quint32 rings = reader.u32();
        if (place >= static_cast<quint32>(g.m_places.size()))
            return refuse("an outline of no place");
        const bool country = g.m_places[place].level == GazetteerPlace::Country;
        for (quint32 r = 0; reader.ok() && r < rings; ++r) {
            const quint32 count = reader.u32();
            // Every point takes two bytes at least: a count past the end is no gazetteer.
            if (count < 4 || static_cast<qsizetype>(count) > (data.size() - reader.position()) / 2)
                return refuse("a ring of an impossible size");
            std::vector<GazetteerOutlines::Point> points;
            points.reserve(count);
            qint64 x = 0, y = 0;
            for (quint32 i = 0; i < count; ++i) {
                x += reader.zigzag();
                y += reader.zigzag();
                if (std::abs(x) > 180 * kGazetteerUnit || std::abs(y) > 90 * kGazetteerUnit)
                    return refuse("a point off the earth");
                points.push_back({static_cast<qint32>(x), static_cast<qint32>(y)});
            }
            if (g.m_land.addRing(static_cast<int>(place), country, std::move(points)))
                g.m_places[place].outlined = true;
        }
    }
    if (!reader.ok() || reader.position() != data.size())
        return refuse("cut short or followed by more");
    g.index();
    return g;
}

void Gazetteer::index()
{
    m_land.index();
    // Every place by each name a screen offers or a person types: both scripts, English (the
    // language the region database holds besides them), and its other names, Macau's Portuguese
    // among them; countries too, as the pickers offer them; and the places not placed, so that a
    // text naming one is not taken for the province around it.
    for (int i = 0; i < m_places.size() + m_notPlaced.size(); ++i) {
        const GazetteerPlace& p = entry(i);
        QStringList texts;
        for (const QString& name : {p.simplified, p.traditional, p.english}) {
            const QString bare = gazetteerBare(name);
            texts << bare;
            // A stem of one character ("和县") would be found in any text.
            if (const QString stem = stemOf(bare); stem.size() >= 2 && p.level != GazetteerPlace::Country)
                texts << stem;
        }
        texts << p.aliases;
        const QStringList whole{gazetteerFolded(gazetteerBare(p.name())), gazetteerFolded(gazetteerBare(p.english))};
        QString englishStem = gazetteerFolded(stemOf(gazetteerBare(p.english)));
        for (const QString& alias : p.aliases)
            if (gazetteerFolded(alias) == englishStem)
                englishStem.clear(); // a name people use on its own
        const bool mainlandCounty = p.level == GazetteerPlace::District && countryOf(i).id == QLatin1String("CN");
        for (QString& text : texts)
            text = gazetteerFolded(text);
        texts.removeDuplicates();
        for (const QString& text : texts) {
            if (text.isEmpty())
                continue;
            const bool isWhole = whole.contains(text);
            const bool insideOnly = mainlandCounty && !isWhole && text == englishStem;
            m_names[nameKey(text[0], text.size() > 1 ? text[1] : QChar())].push_back({i, text, isWhole, insideOnly});
        }
    }
}

QList<QList<QPoint>> Gazetteer::ringsOf(int place) const
{
    return m_land.ringsOf(place);
}

GazetteerChain Gazetteer::chainOf(int index) const
{
    GazetteerChain chain;
    for (int i = index; i >= 0 && i < m_places.size(); i = m_places[i].parent) {
        const GazetteerPlace* p = &m_places[i];
        switch (p->level) {
        case GazetteerPlace::Country:
            chain.country = p;
            break;
        case GazetteerPlace::Province:
            chain.province = p;
            break;
        case GazetteerPlace::City:
            chain.city = p;
            break;
        case GazetteerPlace::District:
            chain.district = p;
            break;
        }
    }
    return chain;
}

GazetteerChain Gazetteer::placeHolding(double latitude, double longitude) const
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90 ||
        std::abs(longitude) > 180)
        return {};
    const int place = m_land.placeHolding(static_cast<qint32>(std::lround(longitude * kGazetteerUnit)),
                                          static_cast<qint32>(std::lround(latitude * kGazetteerUnit)));
    return place >= 0 ? chainOf(place) : GazetteerChain();
}

int Gazetteer::cellAt(double latitude, double longitude)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90 ||
        std::abs(longitude) > 180)
        return -1;
    return GazetteerOutlines::cellOf(static_cast<qint32>(std::lround(longitude * kGazetteerUnit)),
                                     static_cast<qint32>(std::lround(latitude * kGazetteerUnit)));
}

QByteArray Gazetteer::countryCells(const QString& countryId) const
{
    const auto ofCountry = [&](int place) {
        const GazetteerChain chain = chainOf(place);
        return chain.country && chain.country->id == countryId;
    };
    QByteArray cells(GazetteerOutlines::cellCount(), 'N');
    for (int cell = 0; cell < cells.size(); ++cell) {
        const GazetteerOutlines::CellKind kind = m_land.kindOfCell(cell, ofCountry);
        cells[cell] = kind == GazetteerOutlines::CellKind::All ? 'Y' : kind == GazetteerOutlines::CellKind::Some ? '?' : 'N';
    }
    return cells;
}

GazetteerChain Gazetteer::placeAt(double latitude, double longitude) const
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::abs(latitude) > 90 ||
        std::abs(longitude) > 180)
        return {};
    const auto x = static_cast<qint32>(std::lround(longitude * kGazetteerUnit));
    const auto y = static_cast<qint32>(std::lround(latitude * kGazetteerUnit));
    // Land that holds the point comes before land that merely passes near it: a point just over a
    // border is the neighbour's, not the district whose simplified edge is a few kilometres off.
    // Only a point that no outline holds (a shore, a gap between two outlines) takes the nearest
    // within reach; out at sea there is none.
    int place = m_land.placeHolding(x, y);
    if (place < 0)
        place = m_land.placeNearest(x, y, std::cos(latitude * std::numbers::pi / 180));
    return place >= 0 ? chainOf(place) : GazetteerChain();
}

const GazetteerPlace& Gazetteer::entry(int index) const
{
    return index < m_places.size() ? m_places[index] : m_notPlaced[index - m_places.size()];
}

const GazetteerPlace& Gazetteer::countryOf(int index) const
{
    while (entry(index).parent >= 0)
        index = entry(index).parent;
    return entry(index);
}

bool Gazetteer::encloses(int outer, int inner) const
{
    for (int i = inner; i >= 0; i = entry(i).parent)
        if (i == outer)
            return true;
    return false;
}

GazetteerChain Gazetteer::placeNamedIn(const QString& address) const
{
    // A place not placed answers nothing: the province's point, its capital's, is another city's.
    const int named = namedIn(address);
    return named < m_places.size() ? chainOf(named) : GazetteerChain();
}

const GazetteerPlace* Gazetteer::notPlacedNamedIn(const QString& address) const
{
    const int named = namedIn(address);
    return named >= m_places.size() ? &entry(named) : nullptr;
}

int Gazetteer::namedIn(const QString& address) const
{
    std::vector<char> breaks;
    const QString text = gazetteerFolded(address, &breaks);
    // A name of the alphabet is a whole word of the text: "Sé" is not the start of "Sétima".
    const auto standsAt = [&text, &breaks](const Name& name, qsizetype at) {
        return QStringView(text).mid(at).startsWith(name.text) &&
               (!gazetteerWordCharacter(name.text.front()) || breaks[at]) &&
               (!gazetteerWordCharacter(name.text.back()) || breaks[at + name.text.size()]);
    };
    // A Chinese name that is not the place's whole name is a street's where a street's kind follows
    // it: "尖沙咀北京道" is a street of Kowloon, "上海市长寿路" one of Shanghai.
    const auto namesAStreet = [&text](const Name& name, qsizetype at) {
        return !name.whole && !gazetteerWordCharacter(name.text.front()) &&
               gazetteerStreetFollows(QStringView(text).mid(at + name.text.size()));
    };
    // Where in the text each place is first named, and by its longest name.
    struct Naming
    {
        int at = 0;
        int length = 0;
        bool whole = false; // by its own name, not its stem or another name
    };
    // The text is read from its start, a name at a time, the longest that stands there: "广州市北京路"
    // names 广州市 and 北京, not 市北 (区), and "朝阳市" is the city, not its county "朝阳" (县).
    // Once a place is named, a later name is the one inside it (or around it) where there is one:
    // "南京市鼓楼区" is Nanjing's 鼓楼, and Fuzhou's is not named at all.
    struct Named
    {
        int place = -1;
        Naming naming;
    };
    std::vector<Named> named; // a text names a few places: a list is quicker than a table
    const auto namingOf = [&named](int place) -> const Naming* {
        for (const Named& n : named)
            if (n.place == place)
                return &n.naming;
        return nullptr;
    };
    struct Candidate
    {
        int place = -1;
        bool whole = false;
    };
    std::vector<Candidate> candidates;
    for (qsizetype at = 0; at < text.size();) {
        // The names of two characters or more that stand here, and those of one.
        const std::vector<Name>* pairNames = nullptr;
        if (at + 1 < text.size()) {
            if (const auto names = m_names.constFind(nameKey(text[at], text[at + 1])); names != m_names.constEnd())
                pairNames = &*names;
        }
        const std::vector<Name>* oneNames = nullptr;
        if (const auto names = m_names.constFind(nameKey(text[at])); names != m_names.constEnd())
            oneNames = &*names;
        int longest = 0;
        candidates.clear();
        // A mainland county's bare pinyin counts only inside a place named before it ("Yan'an Fu").
        const auto reads = [&](const Name& name) {
            return standsAt(name, at) &&
                   (!name.insideOnly || std::any_of(named.begin(), named.end(), [&](const Named& around) {
                        return around.place != name.place && encloses(around.place, name.place);
                    }));
        };
        for (const std::vector<Name>* names : {pairNames, oneNames}) {
            if (names) {
                for (const Name& name : *names)
                    if (name.text.size() > longest && reads(name))
                        longest = static_cast<int>(name.text.size());
            }
        }
        // The street's name is read whole, and names nothing: "北京市河北唐山芦台经济开发路"
        // is a street of Beijing, not a place of Hebei's Tangshan.
        if (const std::vector<Name>* names = longest > 1 ? pairNames : oneNames) {
            for (const Name& name : *names)
                if (name.text.size() == longest && reads(name) && !namesAStreet(name, at))
                    candidates.push_back({name.place, name.whole});
        }
        const auto withNamed = [&](int place) {
            for (const Named& n : named)
                if (encloses(n.place, place) || encloses(place, n.place))
                    return true;
            return false;
        };
        // A stem or other name that is also the own name of a place around it, standing there, is
        // that place's: the first "Chengde" of "Hebei Chengde Chengde County" is the city, not its
        // county's stem, which the county's whole name names after it.
        const auto shadowed = [&](const Candidate& c) {
            return !c.whole && std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& around) {
                       return around.whole && around.place != c.place && encloses(around.place, c.place);
                   });
        };
        const bool anyWithNamed =
            std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) { return withNamed(c.place); });
        for (const Candidate& c : candidates)
            if ((!anyWithNamed || withNamed(c.place)) && !namingOf(c.place) && !shadowed(c))
                named.push_back({c.place, {static_cast<int>(at), longest, c.whole}});
        at += std::max(longest, 1);
    }
    // The place whose chain the text names most, then the one named first ("上海市长寿路" is in
    // Shanghai: the 长寿 of Chongqing named after it is a street's name there), then of those one
    // name names the one it names whole, as it is written there ("連江縣" is Matsu's, "连江县"
    // Fuzhou's; "九龍" is Kowloon before 九龍縣), then the most particular,
    // then by the longest names. A
    // municipality is its own province and city: one name ("北京") names both once, so "广州市北京路"
    // is in Guangzhou, not in Beijing.
    int best = -1;
    std::tuple<int, int, bool, int, int> bestScore{0, std::numeric_limits<int>::min(), false, 0, 0};
    for (const Named& it : named) {
        QVarLengthArray<int, 8> positions; // where the chain's names stand, each once
        int length = 0;
        for (int i = it.place; i >= 0; i = entry(i).parent) {
            if (const Naming* n = namingOf(i); n && !positions.contains(n->at)) {
                positions.append(n->at);
                length += n->length;
            }
        }
        const std::tuple<int, int, bool, int, int> score{static_cast<int>(positions.size()), -it.naming.at,
                                                         it.naming.whole, static_cast<int>(entry(it.place).level),
                                                         length};
        if (score > bestScore || (score == bestScore && it.place < best)) {
            best = it.place;
            bestScore = score;
        }
    }
    return best;
}

} // namespace platform
