#pragma once

namespace ui {
class ViewController;
}

// The owner of a small popup: it dismisses the popup when told its cancel
// button was pressed, and resubmits when the repeat-order check submits.
class TRVSecondPopupDelegate
{
public:
    virtual ~TRVSecondPopupDelegate() = default;
    virtual void cancelButtonClicked(ui::ViewController* popup) { (void)popup; }
    virtual void submitButtonClicked(ui::ViewController* popup) { (void)popup; }
};
