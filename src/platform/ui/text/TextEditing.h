#pragma once

#include <QString>

#include <optional>

class QInputMethodEvent;
class QKeyEvent;

namespace ui {

// One change of a text: `length` characters from `start` replaced (UTF-16
// positions, as the delegates count them).
struct TextEdit
{
    int start = 0;
    int length = 0;
    QString replacement;

    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// What a key does to a text being edited.
struct KeyEffect
{
    enum class Kind { PassOn, Edit, Return, Swallow };
    Kind kind = Kind::PassOn;
    TextEdit edit;
    bool typed = false; // the edit inserts typed characters (not a paste)
    bool cut = false;   // the edit removes the selection to the clipboard
};

// Decides what a key press changes, given the text, the caret and the selection.
// Navigation, selection and copying pass on to the editor; undo and redo are
// swallowed (they would bypass the delegate).
KeyEffect keyEffect(const QKeyEvent* event, const QString& text, int cursor, int selectionStart, int selectionLength,
                    bool multiline, const QString& clipboard);
QString applyEdit(const QString& text, const TextEdit& edit);
// The change an input method's committed text makes (it replaces the selection if any).
TextEdit commitEdit(const QInputMethodEvent* event, int cursor, int selectionStart, int selectionLength);

} // namespace ui
