#pragma once

#include <QString>
#include <QVariant>

// The value a "where" clause binds for a text field. A field that was never
// given (a null text) is bound as SQL NULL, which equals nothing: a row read
// from a reply that left a key out never matches a stored row, while an empty
// text matches the empty text stored for it.
inline QVariant boundText(const QString& text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}
