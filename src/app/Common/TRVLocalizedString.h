#pragma once

#include <QString>

// The text of `key` in the string table of the current region ("Mainland",
// "HMT" or "Overseas", as the data facade names it); the key itself when the
// region has no table or the table lacks the key. Keys are the simplified-
// Chinese texts, written out at the call (UTF-8), so that one scan of the
// sources finds every key the application looks up.
QString TRVLocalizedString(const char* key);
