#pragma once

namespace ui {
class Button;
}

// Told when the user pressed the button on the last guide page.
class TRVGuidePagesDelegate
{
public:
    virtual ~TRVGuidePagesDelegate() = default;
    virtual void guidePagesLastPagePress(ui::Button* sender) = 0;
};
