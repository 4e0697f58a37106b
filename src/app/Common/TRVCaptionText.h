#pragma once

#include "Common/TRVWritingStyle.h"

#include <QString>

// A caption and the value it names, as the region writes them. English puts a
// space after the colon ("Order number: 920000000001"); Chinese puts none
// ("訂單號:920000000001"). A caption alone ends where its value would begin,
// so a value label laid right after the caption's text reads the same way.
QString TRVCaptionText(const QString& caption, const QString& value, TRVWritingStyle style);
