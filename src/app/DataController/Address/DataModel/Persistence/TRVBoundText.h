#pragma once

#include <QString>
#include <QVariant>

// The value a "where" clause binds for a text field. A field that was never
// given (a null text) is stored as the empty text, so it is bound as the empty
// text too: the same item sent again without that key finds the row it made
// and updates it instead of adding a duplicate.
inline QVariant boundText(const QString& text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}
