#pragma once

#include "UI/Common/WBTextView/WBTextStorage.h"

#include "text/TextView.h"

// A text view that draws emoticon key texts as small pictures: each
// recognised key ("[微笑]") is one picture, a square one and a half times the
// font size, on the baseline. Its text is the plain text,
// keys as texts; copying a selection gives the keys back too.
class WBTextView : public ui::TextView
{
    Q_OBJECT
public:
    explicit WBTextView(QWidget* parent = nullptr);

    // Replaces the whole text; keys become pictures.
    void setText(const QString& text);
    // The plain text: every picture as its key text.
    QString text() const;
    // The length the goods message is limited by (an emoticon counts two).
    int textLenght() const { return m_storage.getDisplayTextLength(text()); }
    // The number of pictures shown.
    int attachmentCount() const;
    // The side of an emoticon picture at the view's font.
    qreal attachmentSide() const;

    void setFont(const QFont& font);
    void setTextColor(const QColor& color);

    // The selection as text, pictures as their keys; also put on the clipboard.
    QString copyToPasteboard();

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString plainOf(int from, int to) const;
    void rebuild(const QString& plain);

    WBTextStorage m_storage;
    QColor m_color = Qt::black;
    QString m_copyStr;
};
