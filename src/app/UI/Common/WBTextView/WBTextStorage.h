#pragma once

#include "UI/Common/WBTextView/TRVEmoticonKeys.h"

#include <QList>
#include <QString>

class QRegularExpression;

// The emoticon rules of a text, apart from any drawing. A text is kept as
// plain text, emoticons as their key texts; shown, every recognised key
// becomes one picture. A name in square brackets that is not a key (or holds
// characters outside letters, digits and CJK ideographs) stays text.
class WBTextStorage
{
public:
    struct Segment
    {
        QString text;
        bool emoticon = false; // a recognised key, shown as its picture
        friend bool operator==(const Segment&, const Segment&) = default;
    };

    explicit WBTextStorage(const TRVEmoticonKeys& keys = TRVEmoticonKeys::shared()) : m_keys(keys) {}

    // "[" letters, digits or ideographs U+4E00 to U+9FA5 "]".
    static const QRegularExpression& pattern();
    // The text holds at least one bracketed name of the pattern.
    static bool isEmoji(const QString& text);

    // The text cut into plain runs and recognised keys, in order.
    QList<Segment> segments(const QString& plain) const;
    // Characters as shown: a recognised key is one picture.
    int displayTextLength(const QString& plain) const;
    // The length the editor limits: every character counts one, every shown
    // emoticon two; a bracketed name that is not a key counts all its characters.
    int getDisplayTextLength(const QString& plain) const;
    const TRVEmoticonKeys& keys() const { return m_keys; }

private:
    const TRVEmoticonKeys& m_keys;
};
