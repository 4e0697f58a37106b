#pragma once

#include "core/View.h"

// A view that answers every touch on it or on anything inside it by shrinking
// to 95 % and coming back (0.3 s each way); the touch itself goes on unchanged.
class TRVTouchScaleView : public ui::View
{
    Q_OBJECT
public:
    explicit TRVTouchScaleView(QWidget* parent = nullptr);
    explicit TRVTouchScaleView(const QRect& frame, QWidget* parent = nullptr);
    ~TRVTouchScaleView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
