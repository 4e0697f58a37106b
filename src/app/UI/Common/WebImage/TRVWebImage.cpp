/*
 * Loads a web picture into an image view and reports the outcome through the completion kept in
 * the view's TRVWebImageState. setImageWithURL stores that completion and takes a new request
 * number, then settles at once for an empty address or a cached file. A download settles later,
 * and its callback compares the number it captured with the view's latest before touching the
 * view. Success and failure both end in handleCallback, which takes the completion out of the
 * state.
 */
#include "UI/Common/WebImage/TRVWebImage.h"

#include "UI/Common/WebImage/TRVWebImageState.h"

#include "Service/details/TRVImageCache.h"
#include "Service/details/TRVPictureDownload.h"

#include "controls/ImageView.h"

#include <QImage>
#include <QPointer>

const QString TRVWebImage::kErrorDomain = QStringLiteral("UIImageView+WebCache");

platform::Error TRVWebImage::loadFailedError(const QString& domain)
{
    return platform::Error(domain, kLoadFailedCode, QStringLiteral("It's failed to load image"));
}

void TRVWebImage::setImageWithURL(ui::ImageView* view, const QString& url, const ui::Image& placeholder,
                                  Completion completion)
{
    if (!view)
        return;
    TRVWebImageState* state = TRVWebImageState::of(view);
    state->pending = std::move(completion);
    // Raised even when the address is empty or cached, so that a download still under way becomes
    // outdated: with request 1 loading, a second call makes latestRequest 2, and the callback of 1
    // returns early.
    const quint64 request = ++state->latestRequest;

    if (url.isEmpty()) {
        if (placeholder.isNull()) {
            handleErrorCallback(view);
        } else {
            view->setImage(placeholder);
            handleCallback(view);
        }
        return;
    }
    QString path;
    if (getCachedAvatarFilePath(url, path)) {
        setImage(view, path);
        handleCallback(view);
        return;
    }
    if (!placeholder.isNull())
        view->setImage(placeholder);
    const QPointer<ui::ImageView> target = view;
    fetchPictureIntoCache(url, [target, request](const TRVCachedPicture& picture) {
        // The QPointer turns null with the view, and the state lookup then gives nullptr, so one
        // test covers a destroyed view too.
        TRVWebImageState* current = TRVWebImageState::of(target, false);
        // The view is gone, or shows what a newer request asked for by now.
        if (!current || current->latestRequest != request)
            return;
        if (!picture.path.isEmpty()) {
            setImage(target, picture.path);
            handleCallback(target);
        } else if (!picture.downloaded.isNull()) {
            target->setImage(ui::Image(picture.downloaded));
            target->updateGeometry();
            handleCallback(target);
        } else {
            handleErrorCallback(target);
        }
    });
}

void TRVWebImage::setImage(ui::ImageView* view, const QString& path)
{
    if (!view)
        return;
    view->setImage(ui::Image(QImage(path)));
    view->updateGeometry();
}

void TRVWebImage::handleCallback(ui::ImageView* view, const platform::Error& error)
{
    TRVWebImageState* state = TRVWebImageState::of(view, false);
    if (!state || !state->pending)
        return;
    // Cleared before the call: the completion may well start a new request on the view.
    const Completion completion = std::exchange(state->pending, Completion());
    completion(error);
}

void TRVWebImage::handleErrorCallback(ui::ImageView* view)
{
    handleCallback(view, loadFailedError(kErrorDomain));
}

TRVWebImage::Completion TRVWebImage::webCacheBlk(const ui::ImageView* view)
{
    const TRVWebImageState* state = TRVWebImageState::of(view, false);
    return state ? state->pending : Completion();
}

void TRVWebImage::setWebCacheBlk(ui::ImageView* view, Completion completion)
{
    // An empty completion creates no state; where one exists, the pending completion is dropped
    // uncalled and latestRequest stays as it was.
    if (TRVWebImageState* state = TRVWebImageState::of(view, completion != nullptr))
        state->pending = std::move(completion);
}
