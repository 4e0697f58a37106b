#pragma once

class QWidget;

namespace ui {
class Button;
class Label;
class TextField;
class TextFieldDelegate;
} // namespace ui

// The white line on top of both regions' service-point searches: the
// district button with its label and arrow, a split, the keyword field and
// the address-book button. What the buttons do is the screen's.
struct TRVShopSearchFields
{
    static constexpr int Height = 50;

    ui::Button* regionButton = nullptr;
    ui::Label* regionLabel = nullptr;
    ui::TextField* descTextField = nullptr;
    ui::Button* addressBookButton = nullptr;

    // `bookWidth` is the address-book button's width, `fieldGap` what the
    // keyword field leaves free at its right.
    static TRVShopSearchFields make(QWidget* root, int width, int bookWidth, int fieldGap,
                                    ui::TextFieldDelegate* delegate);
};
