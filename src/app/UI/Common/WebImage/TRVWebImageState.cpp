/*
 * Looks up or creates an image view's request state among its direct children only, so a nested
 * view's state is not mistaken for it.
 */
#include "UI/Common/WebImage/TRVWebImageState.h"

#include "controls/ImageView.h"

TRVWebImageState* TRVWebImageState::of(const ui::ImageView* view, bool create)
{
    if (!view)
        return nullptr;
    auto* state = view->findChild<TRVWebImageState*>(QString(), Qt::FindDirectChildrenOnly);
    if (!state && create)
        state = new TRVWebImageState(const_cast<ui::ImageView*>(view));
    return state;
}
