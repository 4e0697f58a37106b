/*
 * Keeps one lookup function for the whole process and passes texts through it, returning them
 * unchanged while it is empty.
 */
#include "TextLookup.h"

namespace platform {

namespace {
TextLookupFunction& installedLookup()
{
    static TextLookupFunction lookup;
    return lookup;
}
} // namespace

void setTextLookup(TextLookupFunction lookup)
{
    installedLookup() = std::move(lookup);
}

QString lookUpText(const QString& text)
{
    const TextLookupFunction& lookup = installedLookup();
    return lookup ? lookup(text) : text;
}

} // namespace platform
