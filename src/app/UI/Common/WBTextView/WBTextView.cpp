/*
 * Shows plain text with emoticon keys drawn as inline pictures, and turns the document back into
 * plain text on request. Changes of text, font or colour all end in rebuild, which empties the
 * document and fills it again from the segments of m_storage. Reading goes the other way through
 * plainOf, which recovers each key from its picture's format, so no second copy of the source text
 * has to be kept in step.
 */
#include "UI/Common/WBTextView/WBTextView.h"

#include "UI/Common/WBTextView/WBTextAttachment.h"

#include "core/Font.h"
#include "core/Image.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Picture resources of the document are named after their keys.
const QString kScheme = QStringLiteral("emoticon:");

} // namespace

WBTextView::WBTextView(QWidget* parent) : ui::TextView(parent)
{
    setBackgroundColor(Qt::transparent);
    setTextInsets(QMargins());
    document()->setDocumentMargin(0);
    QFont initial(QStringLiteral("HelveticaNeue"));
    initial.setPointSizeF(12);
    ui::TextView::setFont(initial);
}

qreal WBTextView::attachmentSide() const
{
    // A throwaway attachment with an empty key does the measuring, so the size rule stays in
    // WBTextAttachment alone.
    return WBTextAttachment(ui::Font::size(font()), QString()).attachmentBounds().width();
}

void WBTextView::setFont(const QFont& font)
{
    // The document is the only holder of the text, so it is read out before rebuild empties it.
    const QString plain = text();
    ui::TextView::setFont(font);
    rebuild(plain);
}

void WBTextView::setTextColor(const QColor& color)
{
    const QString plain = text();
    // Stored before the rebuild, which takes the colour of the plain runs from m_color.
    m_color = color;
    ui::TextView::setTextColor(color);
    rebuild(plain);
}

void WBTextView::setText(const QString& text)
{
    rebuild(text);
}

void WBTextView::rebuild(const QString& plain)
{
    ui::TextView::setText(QString());
    QTextCursor cursor(document());
    QTextCharFormat plainFormat;
    plainFormat.setFont(font());
    plainFormat.setForeground(m_color);
    const qreal size = ui::Font::size(font());
    for (const WBTextStorage::Segment& part : m_storage.segments(plain)) {
        if (!part.emoticon) {
            cursor.insertText(part.text, plainFormat);
            continue;
        }
        const QString name = kScheme + part.text;
        // Pictures are filed under the key's name, so a key that occurs several times in the text
        // adds its picture once.
        if (document()->resource(QTextDocument::ImageResource, QUrl(name)).isNull()) {
            // A key whose picture is missing still stands as one (empty) picture.
            QImage picture = ui::Image::named(m_storage.keys().imageName(part.text)).image();
            if (picture.isNull()) {
                picture = QImage(1, 1, QImage::Format_ARGB32);
                picture.fill(Qt::transparent);
            }
            document()->addResource(QTextDocument::ImageResource, QUrl(name), picture);
        }
        cursor.insertImage(WBTextAttachment(size, part.text).format(name));
    }
    // characterCount includes the closing paragraph mark, so the last cursor position is one less:
    // "ab" and one picture count 4, and the cursor goes to 3.
    setCursorPosition(int(plain.isEmpty() ? 0 : document()->characterCount() - 1));
}

QString WBTextView::plainOf(int from, int to) const
{
    QString plain;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block != document()->begin() && block.position() >= from && block.position() <= to)
            plain += QLatin1Char('\n');
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Only the overlap of fragment and range is taken: a fragment at 4 of length 5 with
            // the range 6 to 20 gives 6 to 9, that is mid(2, 3).
            const int start = qMax(fragment.position(), from);
            const int end = qMin(fragment.position() + fragment.length(), to);
            if (start >= end)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                const QString key = WBTextAttachment::keyOf(format);
                // Neighbouring pictures of the same format can share one fragment, so the key is
                // written once for each position, not once for each fragment.
                for (int i = start; i < end; ++i)
                    plain += key;
            } else {
                plain += fragment.text().mid(start - fragment.position(), end - start);
            }
        }
    }
    return plain;
}

QString WBTextView::text() const
{
    return plainOf(0, document()->characterCount());
}

int WBTextView::attachmentCount() const
{
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                count += it.fragment().length();
    return count;
}

QString WBTextView::copyToPasteboard()
{
    const QTextCursor cursor = textCursor();
    // The cursor's own selected text would hold a placeholder character for each picture; plainOf
    // puts the keys there.
    m_copyStr = plainOf(cursor.selectionStart(), cursor.selectionEnd());
    QGuiApplication::clipboard()->setText(m_copyStr);
    return m_copyStr;
}

QMimeData* WBTextView::createMimeDataFromSelection() const
{
    auto* data = new QMimeData;
    const QTextCursor cursor = textCursor();
    data->setText(plainOf(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}
