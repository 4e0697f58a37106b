#pragma once

#include <QString>
#include <QStringList>

// The pictures and captions of the guide pages of one region type: the
// mainland shows four plain pictures, Hong Kong, Macau and Taiwan five
// captioned pages, overseas four. Types other than 1 and 2 read as the mainland.
struct TRVGuidePageSet
{
    int pageCount = 4;
    QString pagePattern;      // with %1 for the page index
    QString firstPagePicture; // the picture of page 0
    QStringList parcelPictures; // the three pictures of the page-1 animation
    bool captionsHidden = true;
    // A picture button 231 x 42 on the last page, or the plain 120 x 50 one of the mainland.
    bool pictureButton = false;

    static TRVGuidePageSet forRegionType(int regionType);
    QString pagePicture(int index) const { return pagePattern.arg(index); }
    // The page control's distance from the top of the screen.
    int pageControlTop(bool tallScreen) const;
};
