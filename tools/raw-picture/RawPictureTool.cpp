// Writes a picture's raw form (platform::rawPictureBytes): the build runs it on
// the start-up picture, whose PNG then needs no decoding before the first frame.
//   trv_raw_picture <picture.png> <raw file>
#include "RawPicture.h"

#include <QFile>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: trv_raw_picture <picture.png> <raw file>\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "trv_raw_picture: cannot read %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QFile raw(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = platform::rawPictureBytes(picture);
    if (!raw.open(QIODevice::WriteOnly) || raw.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "trv_raw_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
