#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <ostream>

namespace testing_support {

// A picture as a person's photo folder holds it, written by the test in its
// own format: upright, `top` fills its upper half and `bottom` its lower one,
// each as it looks on white (a transparent half is white). A file cut short
// may show only some of the picture: `bottom` is then invalid, as no one can
// say where the decoder stops; one that cannot be read at all shows nothing.
struct FolderPicture
{
    const char* what;
    QString fileName;
    // Written when asked, so that a table of cases can be made before the application.
    std::function<QByteArray()> bytes;
    QColor top;
    QColor bottom;
    bool readable = true;
};
// A case of a table of them is named by what it is.
inline void PrintTo(const FolderPicture& picture, std::ostream* out) { *out << picture.what; }

// A one-colour palette PNG (the one-entry palette an image tool writes for a
// plain colour) and a two-colour one at 1 bit, an 8-bit palette, grey at 8
// and 16 bits, colour at 16 bits, transparent at 8 and 16 bits, a JPEG,
// a progressive one, one stored on its side with an EXIF orientation, and
// a JPEG and a PNG cut short. Each is 960 x 640 when upright, large enough
// that a thumbnail shrinks it by more than four.
QList<FolderPicture> folderPictures();

// The mean colour of `area` of `image`.
QColor meanColour(const QImage& image, const QRect& area);
// The mean colours of the upper and lower halves of a picture drawn in
// `area`, each taken left of the middle of its half, clear of the line
// between them and of a button in a corner.
QColor upperHalfColour(const QImage& image, const QRect& area);
QColor lowerHalfColour(const QImage& image, const QRect& area);

} // namespace testing_support
