#pragma once

// How the region the application is set to writes joined texts (a place's
// parts, a caption and its value): English overseas, Chinese in the mainland
// and in Hong Kong, Macau and Taiwan.
enum class TRVWritingStyle
{
    Chinese,
    English,
};

TRVWritingStyle TRVRegionWritingStyle();
