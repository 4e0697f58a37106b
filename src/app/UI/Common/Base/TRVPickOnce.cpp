#include "UI/Common/Base/TRVPickOnce.h"

#include "UI/Common/Base/TRVPageUtility.h"

#include "controllers/ViewController.h"

#include <QPointer>

bool TRVPickOnce::handOver(const std::function<void()>& handOver)
{
    if (m_done)
        return false;
    // Set before the hand-over: an opener that comes back to the choosing
    // screen while it takes the choice finds it made.
    m_done = true;
    if (handOver)
        handOver();
    return true;
}

bool TRVPickOnce::handOverAndPop(ui::ViewController* screen, const std::function<void()>& handOver)
{
    return handOverAndClose(screen, handOver, [](ui::ViewController* kept) {
        TRVPageUtility::popViewControllerOnTop(kept, true);
    });
}

bool TRVPickOnce::handOverAndDismiss(ui::ViewController* screen, const std::function<void()>& handOver)
{
    return handOverAndClose(screen, handOver, [](ui::ViewController* kept) {
        TRVPageUtility::dismissModalViewController(kept, true);
    });
}

// The opener may let the choosing screen go while it takes the choice (a
// region change rebuilds the tabs): then there is nothing left to close.
bool TRVPickOnce::handOverAndClose(ui::ViewController* screen, const std::function<void()>& handOver,
                                   void (*close)(ui::ViewController*))
{
    QPointer<ui::ViewController> kept(screen);
    if (!this->handOver(handOver))
        return false;
    if (kept)
        close(kept);
    return true;
}
