#pragma once

// How joined texts (a place's parts, a caption and its value) are written:
// English overseas, Chinese in the mainland and in Hong Kong, Macau and Taiwan.
// The region's style is `TRVRegionWritingStyle()` (Persistence).
enum class TRVWritingStyle
{
    Chinese,
    English,
};
