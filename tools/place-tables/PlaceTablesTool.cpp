// Writes the tables of the places' names (platform::PlaceTable) that the build
// bundles with the UI kit, each derived from the gazetteer and kept as a set of
// texts looked up where it lies (platform::SortedTexts), and the places the
// maps name on their ground (platform::groundPlacesBytes), and the cells where every point
// lies, or none lies, in the mainland (platform::Gazetteer::countryCells).
//   trv_place_tables <gazetteer.bin> <folder>
#include "location/Gazetteer.h"
#include "location/PlaceTables.h"
#include "location/ServerDatum.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: trv_place_tables <gazetteer.bin> <folder>\n");
        return 2;
    }
    QFile gazetteer(QString::fromLocal8Bit(argv[1]));
    if (!gazetteer.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "trv_place_tables: cannot read %s: %s\n", argv[1], qPrintable(gazetteer.errorString()));
        return 1;
    }
    const QByteArray data = gazetteer.readAll();
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "trv_place_tables: cannot make %s\n", argv[2]);
        return 1;
    }
    for (const platform::PlaceTableFile& file : platform::placeTableFiles()) {
        const QStringList texts = platform::placeTableTexts(file.table, data);
        if (texts.isEmpty()) {
            std::fprintf(stderr, "trv_place_tables: %s gives no %s\n", argv[1], qPrintable(file.fileName));
            return 1;
        }
        QFile out(folder.filePath(file.fileName));
        const QByteArray bytes = platform::SortedTexts::bytesOf(texts);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "trv_place_tables: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    // Where the mainland lies, cell by cell, from the gazetteer read whole.
    const std::optional<platform::Gazetteer> whole = platform::Gazetteer::fromData(data);
    const QByteArray cells = whole ? whole->countryCells(QLatin1String(platform::kMainlandCountryId)) : QByteArray();
    QFile cellsFile(folder.filePath(platform::mainlandCellsFileName()));
    if (!cells.contains('Y') || !cellsFile.open(QIODevice::WriteOnly) || cellsFile.write(cells) != cells.size()) {
        std::fprintf(stderr, "trv_place_tables: cannot write %s\n", qPrintable(cellsFile.fileName()));
        return 1;
    }
    const QList<platform::GazetteerGroundPlace> ground = platform::Gazetteer::groundPlacesOf(data);
    QFile out(folder.filePath(platform::groundPlacesFileName()));
    const QByteArray bytes = platform::groundPlacesBytes(ground);
    if (ground.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "trv_place_tables: cannot write %s\n", qPrintable(out.fileName()));
        return 1;
    }
    return 0;
}
