/*
 * Builds the guide page set for a region number as a plain value, and places the page control to
 * suit that set.
 */
#include "UI/Mainland/GuidePages/TRVGuidePageSet.h"

TRVGuidePageSet TRVGuidePageSet::forRegionType(int regionType)
{
    TRVGuidePageSet set;
    switch (regionType) {
    case 1:
        set.pageCount = 5;
        set.pagePattern = QStringLiteral("intros_HMT_%1");
        set.firstPagePicture = QStringLiteral("intros_HMT_0");
        set.parcelPictures = {QStringLiteral("tu1_HMT"), QStringLiteral("tu2_HMT"), QStringLiteral("tu3_HMT")};
        set.captionsHidden = false;
        set.pictureButton = true;
        break;
    case 2:
        set.pageCount = 4;
        set.pagePattern = QStringLiteral("intros_OS_%1");
        set.firstPagePicture = QStringLiteral("intros_OS_0");
        set.parcelPictures = {QStringLiteral("tu1_OS"), QStringLiteral("tu2_OS"), QStringLiteral("tu3_OS")};
        set.captionsHidden = false;
        set.pictureButton = true;
        break;
    // Leaves captionsHidden true and pictureButton false, as the struct initialises them, so the
    // other two cases must set both.
    default:
        set.pageCount = 4;
        set.pagePattern = QStringLiteral("guide_page_%1");
        set.firstPagePicture = QStringLiteral("guide_page_0");
        set.parcelPictures = {QStringLiteral("tu1"), QStringLiteral("tu2"), QStringLiteral("tu3")};
        break;
    }
    return set;
}

// Captioned sets put the dots lower: on a tall screen 511 instead of 440, otherwise 423 instead of
// 362.
int TRVGuidePageSet::pageControlTop(bool tallScreen) const
{
    if (captionsHidden)
        return tallScreen ? 440 : 362;
    return tallScreen ? 511 : 423;
}
