#pragma once

namespace ui {
class EmoticonKeyboardView;
class EmoticonKeyCell;
struct EmoticonKeyItemGroup;
} // namespace ui

// The one emoticon keyboard of the application: a group of picture emoticons
// (the bundled emoticon keys) and a group of text emoticons, with their
// artwork, and the enlarged key shown while a picture key is pressed.
class TRVEmoticonKeyPopupView;

class TRVEmoticonKeyboardBuilder
{
public:
    TRVEmoticonKeyboardBuilder() = delete;

    // Built on first use and kept; built again only when the window that
    // showed it took it away.
    static ui::EmoticonKeyboardView* sharedEmoticonsKeyboard();
    // Moves the popup onto the pressed picture key; hides it when none is pressed.
    static void sharedEmotionsKeyboardKeyItemGroup(const ui::EmoticonKeyItemGroup& group, ui::EmoticonKeyCell* from,
                                                   ui::EmoticonKeyCell* to);
    // The popup, once a key has been pressed.
    static TRVEmoticonKeyPopupView* popupView();
};
