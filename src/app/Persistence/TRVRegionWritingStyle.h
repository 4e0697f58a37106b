#pragma once

#include "Common/TRVCaptionText.h"
#include "Common/TRVPlaceText.h"
#include "Common/TRVWritingStyle.h"

// How the region the application is set to (the settings store's region type)
// writes joined texts: English overseas, Chinese in the mainland and in Hong
// Kong, Macau and Taiwan. The joining itself is the device utilities'; they are
// handed the style, never read the settings.
TRVWritingStyle TRVRegionWritingStyle();

// A caption and its value, and a place's parts, in the style of that region.
QString TRVCaptionText(const QString& caption, const QString& value = QString());
QString TRVPlaceText(const QStringList& parts);
