#pragma once

#include "core/Image.h"

#include <QRectF>

#include <optional>

namespace ui {
class Label;
}

// What the tab bar asks of the screen that owns it: the pictures, the styling
// of the labels, the buttons' frames and the permission to switch.
class TRVTabbarViewControllerDelegate
{
public:
    virtual ~TRVTabbarViewControllerDelegate() = default;

    virtual ui::Image normalImageAtIndex(int index) = 0;
    virtual ui::Image selectedImageAtIndex(int index) = 0;
    virtual void didSelectAtIndex(int index, ui::Label* label) = 0;
    virtual void didDeselectAtIndex(int index, ui::Label* label) = 0;
    // False refuses a switch to that tab.
    virtual bool shouldSelectAtIndex(int index)
    {
        Q_UNUSED(index);
        return true;
    }
    // The tab button's frame in the bar; none gives equal tabs side by side.
    virtual std::optional<QRectF> buttonItemRectAtIndex(int index)
    {
        Q_UNUSED(index);
        return std::nullopt;
    }
};
