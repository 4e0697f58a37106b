#pragma once

#include <QRectF>
#include <QString>
#include <QTextImageFormat>

class QTextCharFormat;

// One emoticon inside a WBTextView: the picture of its key, a square one and a
// half times the font's point size (`size`) standing on the baseline. The
// format it gives keeps the key, so the text can be read back with keys.
class WBTextAttachment
{
public:
    WBTextAttachment(qreal size, QString key) : m_size(size), m_key(std::move(key)) {}

    qreal size() const { return m_size; }
    const QString& key() const { return m_key; }
    // The picture's box relative to the baseline: (0, −2, 1.5 × size, 1.5 × size).
    QRectF attachmentBounds() const { return QRectF(0, -2, 1.5 * m_size, 1.5 * m_size); }
    // The document format showing the picture stored under `resourceName`.
    QTextImageFormat format(const QString& resourceName) const;

    // The key of an attachment's format; empty for any other format.
    static QString keyOf(const QTextCharFormat& format);

private:
    qreal m_size = 0;
    QString m_key;
};
