/*
 * Works out what a key press or an input method's commit does to a text, without touching a widget
 * or the clipboard. keyEffect() and commitEdit() describe the change as a TextEdit in UTF-16
 * positions. The caller can ask its delegate about that edit before applyEdit() turns it into a
 * new string.
 */
#include "text/TextEditing.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTextBoundaryFinder>

namespace ui {

namespace {

// The finder answers -1 when there is no boundary before `position`; the start of the text stands
// in for it.
int previousBoundary(const QString& text, int position, QTextBoundaryFinder::BoundaryType type)
{
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(position);
    const int previous = finder.toPreviousBoundary();
    return previous < 0 ? 0 : previous;
}

int nextBoundary(const QString& text, int position, QTextBoundaryFinder::BoundaryType type)
{
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(position);
    const int next = finder.toNextBoundary();
    return next < 0 ? int(text.size()) : next;
}

// Keys such as Escape carry a control character, and bare modifier keys carry no text; neither may
// be inserted. Tab is let through.
bool isPrintable(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            return false;
    }
    return true;
}

} // namespace

KeyEffect keyEffect(const QKeyEvent* event, const QString& text, int cursor, int selectionStart, int selectionLength,
                    bool multiline, const QString& clipboard)
{
    KeyEffect effect;
    const bool hasSelection = selectionLength > 0;
    // A selection is replaced as a whole; otherwise the text goes in at the caret with nothing
    // removed.
    auto replaceSelectionOrAt = [&](const QString& replacement) {
        effect.kind = KeyEffect::Kind::Edit;
        effect.edit = hasSelection ? TextEdit{selectionStart, selectionLength, replacement}
                                   : TextEdit{cursor, 0, replacement};
    };
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        effect.kind = KeyEffect::Kind::Swallow;
        return effect;
    }
    if (event->matches(QKeySequence::Paste)) {
        QString pasted = clipboard;
        // Carriage returns go first, so in a single-line text "a\r\nb" becomes "a b" with one
        // space, not two.
        pasted.remove(QLatin1Char('\r'));
        if (!multiline)
            pasted.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (pasted.isEmpty() && !hasSelection) {
            effect.kind = KeyEffect::Kind::Swallow;
            return effect;
        }
        replaceSelectionOrAt(pasted);
        return effect;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (!hasSelection) {
            effect.kind = KeyEffect::Kind::Swallow;
            return effect;
        }
        replaceSelectionOrAt(QString());
        // Only a flag: the caller must copy the selection before it applies the edit.
        effect.cut = true;
        return effect;
    }
    const bool word = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (hasSelection) {
            replaceSelectionOrAt(QString());
        } else if (cursor > 0) {
            // Whole graphemes go, so a character made of a surrogate pair is not split: with the
            // caret at 3 after "a" and such a pair, `from` is 1 and the length 2.
            const int from = previousBoundary(text, cursor, word ? QTextBoundaryFinder::Word
                                                                : QTextBoundaryFinder::Grapheme);
            effect.kind = KeyEffect::Kind::Edit;
            effect.edit = {from, cursor - from, QString()};
        } else {
            effect.kind = KeyEffect::Kind::Swallow;
        }
        return effect;
    case Qt::Key_Delete:
        if (hasSelection) {
            replaceSelectionOrAt(QString());
        } else if (cursor < text.size()) {
            const int to = nextBoundary(text, cursor, word ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Grapheme);
            effect.kind = KeyEffect::Kind::Edit;
            effect.edit = {cursor, to - cursor, QString()};
        } else {
            effect.kind = KeyEffect::Kind::Swallow;
        }
        return effect;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (multiline) {
            replaceSelectionOrAt(QStringLiteral("\n"));
            effect.typed = true;
        } else {
            effect.kind = KeyEffect::Kind::Return;
        }
        return effect;
    default:
        break;
    }
    // Control and Meta combinations stay PassOn, so the editor handles copying and select-all.
    // Shift and Alt are not in the mask and may still type.
    const Qt::KeyboardModifiers commands = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!commands && isPrintable(event->text())) {
        replaceSelectionOrAt(event->text());
        effect.typed = true;
    }
    return effect;
}

// Without a selection the replaced range counts from the caret: caret 5, start -2 and length 2
// replace positions 3 and 4.
TextEdit commitEdit(const QInputMethodEvent* event, int cursor, int selectionStart, int selectionLength)
{
    if (selectionLength > 0)
        return {selectionStart, selectionLength, event->commitString()};
    return {cursor + event->replacementStart(), event->replacementLength(), event->commitString()};
}

QString applyEdit(const QString& text, const TextEdit& edit)
{
    const int start = qBound(0, edit.start, int(text.size()));
    // Bounded by what is left after the clamped start: on "abc", an edit of 5 characters from 2
    // removes just the "c".
    const int length = qBound(0, edit.length, int(text.size()) - start);
    QString result = text;
    result.replace(start, length, edit.replacement);
    return result;
}

} // namespace ui
