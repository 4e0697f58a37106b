#pragma once

#include <QImage>
#include <QString>

namespace platform {

// Look-up of the application's bundled resources: pictures by name and the
// region string tables ("Mainland", "HMT", "Overseas").
class Resources
{
public:
    // The picture of that name ("icon_scan", "icon_scan.png"), drawn at its natural size;
    // a null image when there is none.
    static QImage image(const QString& name);
    static bool hasImage(const QString& name);
    // Path of the resource file behind a picture name, empty when there is none.
    static QString imagePath(const QString& name);
    // Loads, on any thread, the reader of the bundled drawings (Qt's SVG image
    // plugin and Qt SVG), which the first drawing read would otherwise load as
    // its screen opens: a directory of plugins looked through and two libraries
    // mapped. No picture is read or kept.
    static void prepareDrawingReader();

    // The text of `key` in string table `table`; the key itself when the table
    // or the key is missing.
    static QString localizedString(const QString& key, const QString& table);
    static bool hasLocalizedString(const QString& key, const QString& table);

    // Raw bytes of a bundled file such as "lanx-courier-agreement.txt"; empty when missing.
    static QByteArray data(const QString& relativePath);
    static QString path(const QString& relativePath);

    // Root of the resources; ":/resources" (compiled in) unless overridden.
    static void setRoot(const QString& root);
    static QString root();
};

} // namespace platform
