// Draws each emoticon of emoticons.json from the Noto Color Emoji font into a
// 64 x 64 PNG under resources/images, and writes resources/data/EmotionKeys.json
// (key text and picture name, in the keyboard's order).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    // Fonts and text drawing need a QGuiApplication. It also removes Qt's own options from argc,
    // so "-platform offscreen" may precede the two arguments that the check below counts.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render <emoticons.json> <resources folder>\n");
        return 2;
    }
    const QString fontFile = QStringLiteral("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0) {
        std::fprintf(stderr, "render: %s is missing (Debian's fonts-noto-color-emoji)\n", qPrintable(fontFile));
        return 1;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly))
        return 1;
    const QJsonArray entries = QJsonDocument::fromJson(list.readAll()).array();
    const QDir resources(QString::fromLocal8Bit(argv[2]));
    QJsonArray keys;
    // The font's bitmaps are 136 pixels wide at 109 pixels: draw big, then scale down smoothly.
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(109);
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        // The canvas leaves a margin around a glyph 136 pixels wide: 160 - 136 = 24, or 12 on each
        // side when centred.
        QImage big(160, 160, QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::transparent);
        {
            // The block ends the painter's life, and so the painting, before the pixels are read
            // and copied.
            QPainter painter(&big);
            painter.setFont(font);
            painter.drawText(big.rect(), Qt::AlignCenter, entry.value(QStringLiteral("emoji")).toString());
        }
        // Grows a box from empty over each pixel that is not fully transparent; it stays empty
        // when the font draws nothing visible.
        const QRect used = [&big] {
            QRect box;
            for (int y = 0; y < big.height(); ++y)
                for (int x = 0; x < big.width(); ++x)
                    if (qAlpha(big.pixel(x, y)) > 0)
                        box |= QRect(x, y, 1, 1);
            return box;
        }();
        if (used.isEmpty()) {
            std::fprintf(stderr, "render: nothing drawn for %s\n", qPrintable(entry.value(QStringLiteral("key")).toString()));
            return 1;
        }
        // The longer edge sets a square, as the picture must come out 64 x 64: with the aspect
        // ratio kept, a cut of 136 x 128 would shrink to 64 x 60. copy() fills what lies beyond
        // the canvas with transparent pixels.
        const int side = qMax(used.width(), used.height());
        const QRect square(used.center().x() - side / 2, used.center().y() - side / 2, side, side);
        const QImage picture = big.copy(square).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QString name = entry.value(QStringLiteral("image")).toString();
        const QString path = resources.filePath(QStringLiteral("images/") + name + QStringLiteral(".png"));
        // Made for each picture, since a name containing a slash puts it in a folder below images.
        QDir().mkpath(QFileInfo(path).path());
        if (!picture.save(path, "PNG"))
            return 1;
        // Added once the picture is saved, in the order of the input list.
        keys.append(QJsonObject{{QStringLiteral("key"), entry.value(QStringLiteral("key"))},
                                {QStringLiteral("image"), name}});
    }
    // Written last, so a failure at an earlier emoticon leaves an existing key list as it was,
    // though pictures already saved stay. The data folder must exist, as opening a file does not
    // create it.
    QFile out(resources.filePath(QStringLiteral("data/EmotionKeys.json")));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    out.write(QJsonDocument(keys).toJson());
    return 0;
}
