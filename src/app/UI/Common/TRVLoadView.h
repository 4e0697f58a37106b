#pragma once

#include "overlays/LoadingView.h"

// The full-screen loading view of every screen: black at 10 % over the
// screen, with a 120-point picture that passes through "loading1" and
// "loading2" once every 0.2 s (0.1 s each) while the view is shown, centred in the area below the 64-point
// bar. Its other form shows one still picture at a given place (the notices
// of the courier rating) over the same dim.
class TRVLoadView : public ui::LoadingView
{
    Q_OBJECT
public:
    static constexpr int PictureSize = 120;
    static constexpr int PassMs = 200;
    static constexpr int BarHeight = 64;

    // A new loading view of the screen's size, not yet shown anywhere.
    static TRVLoadView* loadView();
    explicit TRVLoadView(const QRect& frame);
    TRVLoadView(const ui::Image& image, const QRect& frame);
};
