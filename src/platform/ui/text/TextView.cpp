/*
 * Shows and edits plain text of several lines, asking the delegate before an edit lands. Typed
 * keys and committed input method text become a TextEdit for replace(), which asks, changes the
 * document and then reports. A press, a key or gained focus first tries to make the view first
 * responder, and didBecome() then takes Qt's focus. Read-only text longer than the view is dragged
 * instead, with m_drag held from press to release. Colours, border and insets end in applyLayer(),
 * which sets the viewport's margins and repaints.
 */
#include "text/TextView.h"

#include "core/Font.h"
#include "core/TextMeasure.h"
#include "text/TextEditing.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QtMath>

namespace ui {

TextView::TextView(QWidget* parent) : QTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Like a text field, it takes the keyboard from a touch or from code only.
    setFocusPolicy(Qt::ClickFocus);
    setAcceptRichText(false);
    setFont(Font::system(17));
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no margin of the document's own, m_insets alone spaces the text, and heightForWidth()
    // can add them to the document's height without counting a margin twice.
    document()->setDocumentMargin(0);
    // Qt's own stops, 80 pixels apart, would push a paragraph's indented
    // first line a quarter of the way across the phone.
    setTabStopDistance(TabInterval);
    // The layer is painted beneath the viewport, so the viewport and the palette's base stay
    // transparent to let it show.
    viewport()->setAutoFillBackground(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(199, 199, 205));
    setPalette(palette);
    m_layer.backgroundColor = Qt::white;
    applyLayer();
    // Cursor moves are reported only while the view is first responder.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (m_delegate && isFirstResponder())
            m_delegate->didChangeSelection(this);
    });
    resize(280, 100);
}

TextView::~TextView() { Keyboard::shared().forget(this); }

// Editing goes on at the end; a text only read shows from its start.
void TextView::setText(const QString& text)
{
    // Goes round replace(), so neither shouldChangeText() nor didChange() is called and
    // editingChanged() is not emitted.
    setPlainText(text);
    moveCursor(isReadOnly() ? QTextCursor::Start : QTextCursor::End);
}

void TextView::setEditable(bool editable) { setReadOnly(!editable); }

void TextView::setTextColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

void TextView::setTextAlignment(Qt::Alignment alignment)
{
    // The option is read back and changed rather than made anew, because it also holds the tab
    // stop distance set in the constructor.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void TextView::setBackgroundColor(const QColor& color)
{
    m_layer.backgroundColor = color;
    applyLayer();
}

void TextView::setCornerRadius(qreal radius)
{
    m_layer.cornerRadius = radius;
    applyLayer();
}

void TextView::setBorder(qreal width, const QColor& color)
{
    m_layer.borderWidth = width;
    m_layer.borderColor = color;
    applyLayer();
}

void TextView::setTextInsets(const QMargins& insets)
{
    m_insets = insets;
    applyLayer();
}

int TextView::heightForWidth(int width) const
{
    // A copy is laid out so that measuring leaves the shown document's width alone. At width 280
    // with the default insets the text gets 270, and a document 60.2 high gives 61 + 16 = 77. The
    // minimum of 1 matters because a text width of -1 would mean no wrapping at all.
    QTextDocument* copy = document()->clone();
    copy->setTextWidth(qMax(1, width - m_insets.left() - m_insets.right()));
    const int height = qCeil(copy->size().height()) + m_insets.top() + m_insets.bottom();
    delete copy;
    return height;
}

int TextView::measureHeight(const QString& text, const QFont& font, int width)
{
    // Counts the default insets, so the result does not follow a view changed by setTextInsets().
    const QMargins insets = TextView::defaultInsets();
    return qCeil(plainDocumentHeight(text, font, qMax(1, width - insets.left() - insets.right()), TabInterval)) +
           insets.top() + insets.bottom();
}

void TextView::setCursorPosition(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(qBound(0, position, int(toPlainText().size())));
    setTextCursor(cursor);
}

void TextView::setInputAccessoryView(QWidget* view) { keepInputView(this, m_accessory, view); }

void TextView::setInputView(QWidget* view) { keepInputView(this, m_inputView, view); }

bool TextView::canBecomeFirstResponder()
{
    // The delegate is asked last, so a disabled or read-only view is refused without it hearing of
    // the attempt.
    return isEnabled() && !isReadOnly() && (!m_delegate || m_delegate->shouldBeginEditing(this));
}

bool TextView::shouldResign() { return !m_delegate || m_delegate->shouldEndEditing(this); }

void TextView::didBecome()
{
    setFocus(Qt::OtherFocusReason);
    if (m_delegate)
        m_delegate->didBeginEditing(this);
}

void TextView::didResign()
{
    // Focus may already have gone to another widget, so it is given up only if still held here.
    if (hasFocus())
        clearFocus();
    if (m_delegate)
        m_delegate->didEndEditing(this);
}

bool TextView::replace(const TextEdit& edit)
{
    if (m_delegate && !m_delegate->shouldChangeText(this, edit.start, edit.length, edit.replacement))
        return false;
    // The size is read after the delegate has answered, since it may change the text while being
    // asked. The range is then cut to the text: start 3 and length 10 in "hello" become 3 to 5,
    // replacing "lo".
    const int size = int(toPlainText().size());
    const int start = qBound(0, edit.start, size);
    const int end = qBound(start, edit.start + edit.length, size);
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(edit.replacement);
    setTextCursor(cursor);
    Q_EMIT editingChanged();
    if (m_delegate)
        m_delegate->didChange(this);
    return true;
}

void TextView::keyPressEvent(QKeyEvent* event)
{
    if (!isEnabled() || isReadOnly()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // A key can arrive before editing has begun. If the view may not become first responder, the
    // key is left for the parent widget.
    if (!isFirstResponder() && !becomeFirstResponder()) {
        event->ignore();
        return;
    }
    const QTextCursor cursor = textCursor();
    const int selectionStart = cursor.selectionStart();
    const int selectionLength = cursor.selectionEnd() - cursor.selectionStart();
    const KeyEffect effect = keyEffect(event, toPlainText(), cursor.position(), selectionStart, selectionLength, true,
                                       QApplication::clipboard()->text());
    switch (effect.kind) {
    case KeyEffect::Kind::PassOn:
        QTextEdit::keyPressEvent(event);
        return;
    case KeyEffect::Kind::Swallow:
    case KeyEffect::Kind::Return:
        event->accept();
        return;
    case KeyEffect::Kind::Edit:
        event->accept();
        // The selection is copied before replace() runs, because the cursor follows the document
        // and would have nothing selected once the text is gone.
        if (effect.cut)
            QApplication::clipboard()->setText(cursor.selectedText());
        replace(effect.edit);
        return;
    }
}

void TextView::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() || isReadOnly()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    if (!isFirstResponder() && !becomeFirstResponder())
        return;
    const QTextCursor cursor = textCursor();
    replace(commitEdit(event, cursor.position(), cursor.selectionStart(),
                       cursor.selectionEnd() - cursor.selectionStart()));
    // The committed text has already gone through replace(), so the base class gets only the
    // preedit part; passing the whole event on would insert the commit a second time.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QTextEdit::inputMethodEvent(&rest);
}

void TextView::mousePressEvent(QMouseEvent* event)
{
    // A scroll bar maximum of 0 means the text fits, so there is nothing to drag and the press
    // goes on to QTextEdit.
    if (isReadOnly() && event->button() == Qt::LeftButton && verticalScrollBar()->maximum() > 0) {
        m_drag = Drag{event->position().toPoint(), verticalScrollBar()->value(), false};
        event->accept();
        return;
    }
    if (!isFirstResponder())
        becomeFirstResponder();
    QTextEdit::mousePressEvent(event);
}

// A second quick touch is a touch like the first (Qt calls it a double-click).
void TextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // QTextEdit would select the word under a double-click; starting a new drag lets the second
    // touch scroll too.
    if (isReadOnly() && event->button() == Qt::LeftButton && verticalScrollBar()->maximum() > 0) {
        mousePressEvent(event);
        return;
    }
    QTextEdit::mouseDoubleClickEvent(event);
}

void TextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag) {
        QTextEdit::mouseMoveEvent(event);
        return;
    }
    // Measured from the press, not from the last move, so steps do not add up errors. From value
    // 40, a finger 30 pixels higher gives dy -30 and value 70. Once past the drag distance, the
    // text keeps following even if the finger comes back near its start.
    const int dy = event->position().toPoint().y() - m_drag->from.y();
    if (!m_drag->moving && qAbs(dy) >= QApplication::startDragDistance())
        m_drag->moving = true;
    if (m_drag->moving)
        verticalScrollBar()->setValue(m_drag->startValue - dy);
    event->accept();
}

void TextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_drag) {
        QTextEdit::mouseReleaseEvent(event);
        return;
    }
    m_drag.reset();
    event->accept();
}

void TextView::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    // Focus that returns with the window or after a popup does not start editing. Focus gained
    // otherwise must make an editable view first responder, or it is given up again.
    const bool windowOnly = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!windowOnly && !isReadOnly() && !isFirstResponder() && !becomeFirstResponder())
        clearFocus();
}

void TextView::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

// Keeps QTextEdit from inserting pasted or dropped data itself, which would bypass the delegate.
bool TextView::canInsertFromMimeData(const QMimeData*) const { return false; }

int TextView::borderInset() const
{
    // Whole pixels, as a style sheet's border would stand.
    return qMax(0, qRound(m_layer.borderWidth));
}

void TextView::applyLayer()
{
    // The frame around the viewport carries the layer, painted by the view
    // itself; the text stands inside the border.
    const int border = borderInset();
    // The border adds to the insets: a border of 2 turns the default 5, 8, 5, 8 into 7, 10, 7, 10.
    setViewportMargins(m_insets + QMargins(border, border, border, border));
    update();
}

bool TextView::event(QEvent* event)
{
    // The view's own paint is its frame's: the layer, under the viewport's text.
    if (event->type() == QEvent::Paint) {
        // Painted from a copy with the rounded width, so the drawn border matches the margins (1.5
        // gives 2 in both) while layer() still returns the width that was set.
        Layer layer = m_layer;
        layer.borderWidth = borderInset();
        QPainter painter(this);
        layer.paint(painter, QRectF(rect()), static_cast<QPaintEvent*>(event)->region());
        return true;
    }
    return QTextEdit::event(event);
}

} // namespace ui
