#pragma once

#include <QString>

#include <functional>

namespace platform {

// The platform's own texts (the UI kit's default titles, a photo library's
// album name, a map search's route instructions) are written in simplified
// Chinese and shown through this one hook, so that they speak the
// application's language as a phone's system controls do. The application
// installs its string-table lookup at start-up; until then, and after
// `setTextLookup({})`, a text is shown as written.
using TextLookupFunction = std::function<QString(const QString& text)>;
void setTextLookup(TextLookupFunction lookup);

// `text` as the installed lookup gives it back.
QString lookUpText(const QString& text);

} // namespace platform
