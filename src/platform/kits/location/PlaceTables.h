#pragma once

#include "SortedTexts.h"
#include "location/Gazetteer.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Tables of the places' names that the build derives from the bundled
// gazetteer (tools/place-tables) and bundles with the UI kit, each a set of
// texts looked up where it lies (SortedTexts): the first screen of a process
// that wraps a place's name or tells whether a name is written in its script
// reads none of the gazetteer's table of places, which took two thirds of its
// first frame.
enum class PlaceTable
{
    // The places' names of Chinese characters, in either script, with their
    // other names, each part of a bracketed name ("嘉模堂區（氹仔）": "嘉模堂區"
    // and "氹仔") on its own: the words a wrapped line keeps whole.
    Words,
    // Those names without the kind they end with ("海南省": 海南, "黎母山镇":
    // 黎母山), as a body named after a place holds them; a name of more than
    // kLongestPlaceName characters is a body's own and gives none.
    WordStems,
    // The places' names that the other script writes otherwise, each set in
    // the script it is written in: the only names a screen may have to
    // write in its own.
    WrittenOtherwiseInSimplified,
    WrittenOtherwiseInTraditional,
};

// A name of more Chinese characters than this is a body's (an administration,
// a national park's branch, a development zone), run together from the places
// it is named after and the words for its kinds; a place's own name is
// shorter (the longest, "黔西南布依族苗族自治州", has 11).
constexpr qsizetype kLongestPlaceName = 12;

struct PlaceTableFile
{
    PlaceTable table;
    QString fileName;
};
// Every table and the file the build writes it to.
QList<PlaceTableFile> placeTableFiles();

// A table's texts as a gazetteer's data gives them, in no order; empty when
// the data is not a gazetteer.
QStringList placeTableTexts(PlaceTable table, const QByteArray& gazetteerData);

// A table as the build bundled it, read once, then looked up from any thread;
// an empty set, said in the log, in a program without the UI kit's bundle.
const SortedTexts& bundledPlaceTable(PlaceTable table);
// Where it lies in the bundle.
QString bundledPlaceTablePath(PlaceTable table);

// The places a map names on its ground (Gazetteer::groundPlacesOf), which the
// build keeps beside the tables in a block of numbers and texts: read in a
// tenth of the time the gazetteer's table of places takes, which a map opened
// first would otherwise pay before its first frame.
QByteArray groundPlacesBytes(const QList<GazetteerGroundPlace>& places);
// The places a block holds; none when it holds none (another mark, cut short,
// a text past its end).
QList<GazetteerGroundPlace> groundPlacesOfBytes(const QByteArray& bytes);
// The file the build writes them to, and those it bundled ("" / none, said in
// the log, in a program without the UI kit's bundle).
QString groundPlacesFileName();
QList<GazetteerGroundPlace> bundledGroundPlaces();

// The cells of the gazetteer's index where every point lies in the mainland, or none does
// (Gazetteer::countryCells of the mainland), which the build keeps beside the tables: a
// position's datum is told by its cell before the gazetteer is read, which a screen opened
// first would otherwise wait for. The file the build writes them to, and those it bundled
// (empty, said in the log, in a program without the UI kit's bundle).
QString mainlandCellsFileName();
QByteArray bundledMainlandCells();

} // namespace platform
