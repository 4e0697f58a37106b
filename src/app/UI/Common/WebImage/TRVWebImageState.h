#pragma once

#include "UI/Common/WebImage/TRVWebImage.h"

#include <QObject>

namespace ui {
class ImageView;
}

// What an image view keeps of its picture requests: the pending completion and
// the number of its latest request. A child of the view, so it goes with it.
class TRVWebImageState : public QObject
{
    Q_OBJECT
public:
    // The view's state; made on first use unless `create` is false.
    static TRVWebImageState* of(const ui::ImageView* view, bool create = true);

    TRVWebImage::Completion pending;
    quint64 latestRequest = 0;

private:
    explicit TRVWebImageState(QObject* parent) : QObject(parent) {}
};
