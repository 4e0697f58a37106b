// Renders the start-up picture, drawn as u4_normal.svg beside this file, into
// resources/images/u4_normal.png at its own size. The picture covers the
// window in the first frame of every start; read as a PNG it needs neither Qt's
// SVG library nor a rendering before that frame.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render <picture.svg> <picture.png>\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage drawn = reader.read();
    if (drawn.isNull()) {
        std::fprintf(stderr, "render: cannot read %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    // Opaque: a picture without alpha is copied into the window, not blended.
    const QImage picture = drawn.convertToFormat(QImage::Format_RGB32);
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG", 9)) {
        std::fprintf(stderr, "render: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
