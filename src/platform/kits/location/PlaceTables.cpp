/*
 * Builds the place-name tables and the block of ground places, and reads the bundled files back
 * from the program's resources. placeTableTexts() and groundPlacesBytes() make contents from
 * gazetteer data or places; the bundled functions read what lies under :/place-tables/. Writing
 * and reading share the file names and the record layout, so a change to the layout needs the
 * bundled block built again. Ground data that is missing or malformed gives an empty list.
 */
#include "location/PlaceTables.h"

#include "location/Gazetteer.h"

#include <QResource>
#include <QSet>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

namespace {

// Judged one UTF-16 unit at a time, so a character stored as a surrogate pair does not count as
// Han.
bool isHan(QChar c) { return c.script() == QChar::Script_Han; }

bool isBracket(QChar c)
{
    switch (c.unicode()) {
    case u'（': case u'）': case u'(': case u')': case u'【': case u'】': case u'［': case u'］': case u'[':
    case u']': case u'《': case u'》': case u'〈': case u'〉': case u'「': case u'」': case u'『': case u'』':
        return true;
    default:
        return false;
    }
}

void addWords(QSet<QString>& words, const QString& name)
{
    // Each part of a bracketed name is a name of its own: a line may end at the bracket.
    qsizetype start = 0;
    // Keeps the part from start up to end if it has two or more characters, all Han, then steps
    // over the separator. "东区（新城）" gives "东区" and "新城"; the empty part after the last bracket is
    // dropped.
    const auto keep = [&words, &name, &start](qsizetype end) {
        const QStringView part = QStringView(name).sliced(start, end - start);
        if (part.size() >= 2 && std::all_of(part.cbegin(), part.cend(), isHan))
            words.insert(part.toString());
        start = end + 1;
    };
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (isBracket(name[at]) || name[at].isSpace())
            keep(at);
    }
    keep(name.size());
}

QSet<QString> wordsOf(const QByteArray& gazetteerData)
{
    // A place no source places is still a name on the screens (the pickers offer it).
    QSet<QString> words;
    for (const QString& name : Gazetteer::placeNamesOf(gazetteerData))
        addWords(words, name);
    return words;
}

} // namespace

QList<PlaceTableFile> placeTableFiles()
{
    return {{PlaceTable::Words, QStringLiteral("words.bin")},
            {PlaceTable::WordStems, QStringLiteral("word-stems.bin")},
            {PlaceTable::WrittenOtherwiseInSimplified, QStringLiteral("written-otherwise-simplified.bin")},
            {PlaceTable::WrittenOtherwiseInTraditional, QStringLiteral("written-otherwise-traditional.bin")}};
}

QStringList placeTableTexts(PlaceTable table, const QByteArray& gazetteerData)
{
    QStringList texts;
    switch (table) {
    case PlaceTable::Words:
        // The set holds a name shared by several places once, and hands the names out in no fixed
        // order.
        return wordsOf(gazetteerData).values();
    case PlaceTable::WordStems:
        for (const QString& word : wordsOf(gazetteerData)) {
            // A stem keeps at least two characters: "东城区" gives "东城", a two-character word gives
            // none. Words that differ only in their last character give the same stem more than
            // once.
            if (word.size() > 2 && word.size() <= kLongestPlaceName)
                texts.append(word.chopped(1));
        }
        return texts;
    case PlaceTable::WrittenOtherwiseInSimplified:
    case PlaceTable::WrittenOtherwiseInTraditional:
        for (const GazetteerScripts& place : Gazetteer::placeScriptsOf(gazetteerData)) {
            // A place counts only when both names exist and differ, so the two tables cover the
            // same places, one from each side.
            if (place.simplified == place.traditional || place.simplified.isEmpty() || place.traditional.isEmpty())
                continue;
            texts.append(table == PlaceTable::WrittenOtherwiseInSimplified ? place.simplified : place.traditional);
        }
        return texts;
    }
    return texts;
}

QString bundledPlaceTablePath(PlaceTable table)
{
    const QList<PlaceTableFile> files = placeTableFiles();
    // Relies on placeTableFiles() having an entry for the table, so a new table must be listed
    // there too.
    const auto file = std::find_if(files.cbegin(), files.cend(),
                                   [table](const PlaceTableFile& f) { return f.table == table; });
    return QStringLiteral(":/place-tables/") + file->fileName;
}

const SortedTexts& bundledPlaceTable(PlaceTable table)
{
    // Each read where it lies, which costs no more than checking its places.
    static const std::array<SortedTexts, 4> tables = [] {
        // Indexed by the number of the enum value, so the values must lie within 0 to 3 and a
        // fifth table needs a larger array.
        std::array<SortedTexts, 4> read;
        for (const PlaceTableFile& file : placeTableFiles())
            read[size_t(file.table)] = SortedTexts::bundled(bundledPlaceTablePath(file.table));
        return read;
    }();
    return tables[size_t(table)];
}

namespace {

// Compared when the block is read; a new record layout needs a new mark, or blocks of the old
// layout would be misread.
constexpr char kGroundMark[8] = {'T', 'R', 'V', 'G', 'N', 'D', '1', '\n'};

// A place as the block keeps it: its numbers, then where each of its four
// texts lies among the characters after the last place.
struct GroundRecord
{
    // Records are copied byte for byte in the machine's own byte order. The two integers fill
    // eight bytes, so the doubles follow without padding: 4 + 4 + 8 + 8 + 32 = 56 bytes.
    qint32 place;
    qint32 isCity;
    double latitude;
    double longitude;
    quint32 texts[4][2]; // start, length
};

} // namespace

QByteArray groundPlacesBytes(const QList<GazetteerGroundPlace>& places)
{
    QByteArray bytes(kGroundMark, sizeof kGroundMark);
    const quint32 count = quint32(places.size());
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    QString characters;
    for (const GazetteerGroundPlace& place : places) {
        GroundRecord record{place.place, place.isCity ? 1 : 0, place.latitude, place.longitude, {}};
        // The reader takes the texts back by the same index, so this order must change in both
        // places together.
        const std::array<const QString*, 4> texts = {&place.name, &place.simplified, &place.traditional, &place.english};
        for (size_t t = 0; t < texts.size(); ++t) {
            // Counted in UTF-16 units, not bytes. Texts of 3, 3, 3 and 5 units in the first place
            // start at 0, 3, 6 and 9, and the next place's begin at 14.
            record.texts[t][0] = quint32(characters.size());
            record.texts[t][1] = quint32(texts[t]->size());
            characters += *texts[t];
        }
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    bytes.append(reinterpret_cast<const char*>(characters.utf16()), characters.size() * qsizetype(sizeof(char16_t)));
    return bytes;
}

namespace {

// `sharing`: the bytes lie in the program for as long as it runs (a bundled
// resource's), and texts aligned for their characters are read where they lie.
QList<GazetteerGroundPlace> readGroundPlaces(const QByteArray& bytes, bool sharing)
{
    constexpr qsizetype head = sizeof kGroundMark + sizeof(quint32);
    if (bytes.size() < head || std::memcmp(bytes.constData(), kGroundMark, sizeof kGroundMark) != 0)
        return {};
    quint32 count = 0;
    std::memcpy(&count, bytes.constData() + sizeof kGroundMark, sizeof count);
    const qsizetype recordsSize = qsizetype(count) * qsizetype(sizeof(GroundRecord));
    // The records must fit, and what follows must be whole two-byte characters. A count of 2 needs
    // 12 + 112 = 124 bytes before the characters.
    if (bytes.size() - head < recordsSize || (bytes.size() - head - recordsSize) % qsizetype(sizeof(char16_t)) != 0)
        return {};
    const char* const characters = bytes.constData() + head + recordsSize;
    const quint64 characterCount = quint64(bytes.size() - head - recordsSize) / sizeof(char16_t);
    sharing = sharing && reinterpret_cast<quintptr>(characters) % alignof(char16_t) == 0;
    QList<GazetteerGroundPlace> places;
    places.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        GroundRecord record;
        // Copied out, since records begin at byte 12 and need not be aligned for their doubles.
        std::memcpy(&record, bytes.constData() + head + qsizetype(i) * qsizetype(sizeof record), sizeof record);
        std::array<QString, 4> texts;
        for (size_t t = 0; t < texts.size(); ++t) {
            const quint64 start = record.texts[t][0];
            const quint64 length = record.texts[t][1];
            // Both numbers are widened to 64 bits, so the sum cannot wrap. One text out of range
            // rejects the whole block.
            if (start + length > characterCount)
                return {};
            const char* const text = characters + start * sizeof(char16_t);
            if (sharing) {
                // Copies nothing: the string points into the bytes, which must outlive it.
                texts[t] = QString::fromRawData(reinterpret_cast<const QChar*>(text), qsizetype(length));
            } else {
                texts[t].resize(qsizetype(length));
                std::memcpy(texts[t].data(), text, length * sizeof(char16_t));
            }
        }
        places.append({record.place, record.isCity != 0, texts[0], texts[1], texts[2], texts[3], record.latitude,
                       record.longitude});
    }
    return places;
}

} // namespace

QList<GazetteerGroundPlace> groundPlacesOfBytes(const QByteArray& bytes)
{
    // Has the texts copied, as these bytes may be gone before the places are.
    return readGroundPlaces(bytes, false);
}

QString groundPlacesFileName()
{
    return QStringLiteral("ground-places.bin");
}

namespace {

// A file the build bundled beside the tables, where it lies in the program when the bundle kept
// it whole (`whereItLies`), else uncompressed; empty, with `without` said in the log, where
// nothing is bundled there.
QByteArray bundledFile(const QString& fileName, const char* without, bool* whereItLies = nullptr)
{
    const QString path = QStringLiteral(":/place-tables/") + fileName;
    const QResource resource(path);
    if (!resource.isValid()) {
        qWarning("%s: not bundled; %s", qUtf8Printable(path), without);
        return {};
    }
    const bool raw = resource.compressionAlgorithm() == QResource::NoCompression;
    if (whereItLies)
        *whereItLies = raw;
    // An uncompressed resource is wrapped without a copy, while a compressed one is unpacked into
    // memory the returned array owns.
    return raw ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
               : resource.uncompressedData();
}

} // namespace

QList<GazetteerGroundPlace> bundledGroundPlaces()
{
    bool whereItLies = false;
    const QByteArray bytes = bundledFile(groundPlacesFileName(), "maps will name no place on their ground", &whereItLies);
    // Unpacked bytes go away on return, so whereItLies being false makes the reader copy the
    // texts.
    return bytes.isEmpty() ? QList<GazetteerGroundPlace>() : readGroundPlaces(bytes, whereItLies);
}

QString mainlandCellsFileName()
{
    return QStringLiteral("mainland-cells.bin");
}

// Read where it lies: a byte a cell, looked up as they are.
QByteArray bundledMainlandCells()
{
    return bundledFile(mainlandCellsFileName(), "a position's datum is told by the gazetteer alone");
}

} // namespace platform
