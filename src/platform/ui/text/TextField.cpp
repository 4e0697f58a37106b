/*
 * A single-line field on top of QLineEdit that routes typing, pasting, cutting and committed input
 * through replace(), so the delegate can refuse a change before it happens. Editing means holding
 * the application's Keyboard, not having Qt's focus: presses, keys and focus ask for the keyboard,
 * and didBecome() and didResign() bring the focus and side views into line. Painting puts the
 * layer first, then leaves the text to QLineEdit unless it must be shrunk, wrapped or elided.
 * Those cases share textRect() and textFont(), so measuring and drawing agree.
 */
#include "text/TextField.h"

#include "core/TextMeasure.h"

#include "core/Font.h"
#include "core/WordBreaks.h"
#include "text/TextEditing.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

namespace {

// The round grey clear button inside the field's right end.
class ClearButton : public QWidget
{
public:
    ClearButton(TextField* field, std::function<void()> onTap) : QWidget(field), m_onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("clearButton"));
        setCursor(Qt::ArrowCursor);
        resize(19, 19);
    }

protected:
    // Accepting the press keeps it from the field beneath and makes Qt send the matching release
    // here.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // A finger that slides off before letting go cancels the tap.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->position().toPoint()) && m_onTap)
            m_onTap();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(180, 180, 185));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(6.5, 6.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 6.5), QPointF(6.5, 12.5));
    }

private:
    std::function<void()> m_onTap;
};

// Shared by the left, right and clear views; `editing` is whether the field has the keyboard.
bool visibleIn(TextField::ViewMode mode, bool editing)
{
    switch (mode) {
    case TextField::ViewMode::Never:
        return false;
    case TextField::ViewMode::WhileEditing:
        return editing;
    case TextField::ViewMode::UnlessEditing:
        return !editing;
    case TextField::ViewMode::Always:
        return true;
    }
    return false;
}

} // namespace

TextField::TextField(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // Only a touch (or the screen's code) gives a field the keyboard, as on the
    // phone: a window that becomes active does not hand it to its first field.
    setFocusPolicy(Qt::ClickFocus);
    setFont(Font::system(17));
    // A drop or a dragged selection would change the text inside QLineEdit, without asking the
    // delegate.
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette palette = this->palette();
    // QLineEdit fills its background with Base; transparent, it lets the layer painted beforehand
    // show through.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(199, 199, 205));
    setPalette(palette);
    // updateSideViews() uses this button without a null check, so it must exist before the first
    // text change or resize.
    m_clearButton = new ClearButton(this, [this] { clearPressed(); });
    m_clearButton->hide();
    connect(this, &QLineEdit::textChanged, this, [this] { updateSideViews(); });
    resize(200, 30);
}

// The keyboard holds a plain pointer to its responder, which would dangle after this. The delegate
// is not told that editing ended.
TextField::~TextField() { Keyboard::shared().forget(this); }

// The hints only advise an input method. For the number, phone and decimal pads acceptsTyped()
// also filters what a real keyboard types.
void TextField::setKeyboardType(KeyboardType type)
{
    m_keyboardType = type;
    Qt::InputMethodHints hints = Qt::ImhNone;
    switch (type) {
    case KeyboardType::NumberPad:
        hints = Qt::ImhDigitsOnly;
        break;
    case KeyboardType::PhonePad:
        hints = Qt::ImhDialableCharactersOnly;
        break;
    case KeyboardType::DecimalPad:
        hints = Qt::ImhFormattedNumbersOnly;
        break;
    case KeyboardType::EmailAddress:
        hints = Qt::ImhEmailCharactersOnly;
        break;
    case KeyboardType::Url:
        hints = Qt::ImhUrlCharactersOnly;
        break;
    case KeyboardType::AsciiCapable:
        hints = Qt::ImhLatinOnly;
        break;
    case KeyboardType::Default:
        break;
    }
    setInputMethodHints(hints);
}

// One character outside the set refuses the whole text. Characters are checked, not the number
// they form: on the decimal pad "3.5" passes and "-1" does not. keyPressEvent() asks only for
// typed text, so a paste is not filtered; text committed by an input method is.
bool TextField::acceptsTyped(const QString& text) const
{
    QString allowed;
    switch (m_keyboardType) {
    case KeyboardType::NumberPad:
        allowed = QStringLiteral("0123456789");
        break;
    case KeyboardType::PhonePad:
        allowed = QStringLiteral("0123456789+*#");
        break;
    case KeyboardType::DecimalPad:
        allowed = QStringLiteral("0123456789.");
        break;
    default:
        return true;
    }
    for (const QChar c : text) {
        if (!allowed.contains(c))
            return false;
    }
    return true;
}

void TextField::setSecureTextEntry(bool secure) { setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal); }

void TextField::setPlaceholderColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, color);
    setPalette(palette);
}

void TextField::setTextColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, color);
    setPalette(palette);
}

// Overwrites border width, colour and corner radius, so custom values must be set after the style.
void TextField::setBorderStyle(BorderStyle style)
{
    m_layer.borderWidth = style == BorderStyle::None ? 0 : 1;
    m_layer.borderColor = style == BorderStyle::Line ? QColor(0, 0, 0) : QColor(200, 200, 205);
    m_layer.cornerRadius = style == BorderStyle::RoundedRect ? 5 : 0;
    // White is only a default here; a background that is not fully transparent is kept.
    if (style == BorderStyle::RoundedRect && m_layer.backgroundColor.alpha() == 0)
        m_layer.backgroundColor = Qt::white;
    updateSideViews();
    update();
}

void TextField::setBackgroundColor(const QColor& color)
{
    m_layer.backgroundColor = color;
    update();
}

void TextField::setCornerRadius(qreal radius)
{
    m_layer.cornerRadius = radius;
    update();
}

void TextField::setBorder(qreal width, const QColor& color)
{
    m_layer.borderWidth = width;
    m_layer.borderColor = color;
    update();
}

// The field becomes the view's parent and deletes the view it replaces; passing the same view
// again only changes its mode. Qt hides a widget when its parent is set, and updateSideViews()
// shows it again if the mode allows.
void TextField::setLeftView(QWidget* view, ViewMode mode)
{
    if (m_leftView && m_leftView != view)
        m_leftView->deleteLater();
    m_leftView = view;
    m_leftMode = mode;
    if (view)
        view->setParent(this);
    updateSideViews();
}

void TextField::setClearButtonMode(ViewMode mode)
{
    m_clearMode = mode;
    updateSideViews();
}

// Runs after changes of text, size, mode or editing state and ends by setting the text margins, on
// which textRect() depends. In a 200 by 30 field the 19-wide clear button stands at x 175, y 5,
// and the right margin becomes 29, which leaves 4 between text and button.
void TextField::updateSideViews()
{
    const bool editing = isFirstResponder();
    const int inset = m_layer.borderWidth > 0 || m_layer.cornerRadius > 0 ? 7 : 0;
    int left = inset;
    int right = inset;
    if (m_leftView) {
        const bool shown = visibleIn(m_leftMode, editing);
        m_leftView->setVisible(shown);
        if (shown) {
            m_leftView->move(0, (height() - m_leftView->height()) / 2);
            left = m_leftView->width();
        }
    }
    const bool clearShown = visibleIn(m_clearMode, editing) && !text().isEmpty();
    m_clearButton->setVisible(clearShown);
    if (clearShown) {
        m_clearButton->move(width() - m_clearButton->width() - 6, (height() - m_clearButton->height()) / 2);
        right = m_clearButton->width() + 10;
    }
    if (m_rightView) {
        // The clear button and the right view share the right end, so the right view gives way
        // while the button shows.
        const bool shown = !clearShown && visibleIn(m_rightMode, editing);
        m_rightView->setVisible(shown);
        if (shown) {
            m_rightView->move(width() - m_rightView->width(), (height() - m_rightView->height()) / 2);
            right = m_rightView->width();
        }
    }
    setTextMargins(left, 0, right, 0);
}

void TextField::setInputAccessoryView(QWidget* view) { keepInputView(this, m_accessory, view); }

void TextField::setInputView(QWidget* view) { keepInputView(this, m_inputView, view); }

// The delegate comes last, so it is not asked about a field that is disabled or read-only.
bool TextField::canBecomeFirstResponder()
{
    return isEnabled() && !isReadOnly() && (!m_delegate || m_delegate->shouldBeginEditing(this));
}

bool TextField::shouldResign() { return !m_delegate || m_delegate->shouldEndEditing(this); }

void TextField::didBecome()
{
    // The field already has the keyboard here, so the focusInEvent() this causes does not ask for
    // it a second time.
    setFocus(Qt::OtherFocusReason);
    updateSideViews();
    if (m_delegate)
        m_delegate->didBeginEditing(this);
}

// Clearing the focus cannot come back here, as focusOutEvent() leaves the keyboard alone. The side
// views are settled before the delegate hears of the end, so it finds the field in its resting
// state.
void TextField::didResign()
{
    if (hasFocus())
        clearFocus();
    deselect();
    updateSideViews();
    if (m_delegate)
        m_delegate->didEndEditing(this);
}

// The common way in for user edits. A refusal returns false with text and caret untouched and no
// signal. Replacing 3 characters from 1 in "hello" by "ey" gives "heyo" with the caret at 3, just
// after the new text.
bool TextField::replace(const TextEdit& edit)
{
    if (m_delegate && !m_delegate->shouldChangeCharacters(this, edit.start, edit.length, edit.replacement))
        return false;
    // The delegate may have set the text meanwhile; the change applies to what is there now.
    const QString current = text();
    const int start = qBound(0, edit.start, int(current.size()));
    QLineEdit::setText(applyEdit(current, edit));
    // setText() leaves the caret at the end, so it is put back. The bound matters when the text
    // came out shorter than the edit asked for, as with a maximum length.
    setCursorPosition(qMin(int(text().size()), start + int(edit.replacement.size())));
    Q_EMIT editingChanged();
    return true;
}

// Clearing has its own question to the delegate, shouldClear(), and does not go through replace().
void TextField::clearPressed()
{
    if (!isFirstResponder())
        becomeFirstResponder();
    if (m_delegate && !m_delegate->shouldClear(this))
        return;
    QLineEdit::setText(QString());
    Q_EMIT editingChanged();
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    if (!isEnabled() || isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The field can have Qt's focus without the keyboard, for instance after its window became
    // active. If it may not take the keyboard, the key is ignored and Qt offers it to the parent.
    if (!isFirstResponder() && !becomeFirstResponder()) {
        event->ignore();
        return;
    }
    // selectionStart() is -1 without a selection, so the caret stands in for it.
    const int selection = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selected = hasSelectedText() ? int(selectedText().size()) : 0;
    const KeyEffect effect = keyEffect(event, text(), cursorPosition(), selection, selected, false,
                                       QApplication::clipboard()->text());
    switch (effect.kind) {
    case KeyEffect::Kind::PassOn:
        QLineEdit::keyPressEvent(event);
        return;
    case KeyEffect::Kind::Swallow:
        event->accept();
        return;
    case KeyEffect::Kind::Return:
        event->accept();
        // Return inserts nothing and does not end editing by itself; listeners of the signal
        // decide that.
        if (!m_delegate || m_delegate->shouldReturn(this))
            Q_EMIT editingDidEndOnExit();
        return;
    case KeyEffect::Kind::Edit:
        event->accept();
        // A character the keyboard type does not allow is dropped, but the key counts as handled
        // and does not travel on to the parent.
        if (effect.typed && !acceptsTyped(effect.edit.replacement))
            return;
        // Copied before replace(), which loses the selection. Cutting from a secure field removes
        // the text but keeps it off the clipboard.
        if (effect.cut && echoMode() == QLineEdit::Normal)
            QApplication::clipboard()->setText(selectedText());
        replace(effect.edit);
        return;
    }
}

void TextField::inputMethodEvent(QInputMethodEvent* event)
{
    // With nothing committed, the event only updates the composition, which QLineEdit shows by
    // itself.
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (!isFirstResponder() && !becomeFirstResponder())
        return;
    const TextEdit edit = commitEdit(event, cursorPosition(), hasSelectedText() ? selectionStart() : cursorPosition(),
                                     hasSelectedText() ? int(selectedText().size()) : 0);
    if (acceptsTyped(edit.replacement))
        replace(edit);
    // The committed text has been dealt with above. A fresh event without it hands on only the
    // composition still in progress; passing the original would insert the text a second time.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
}

void TextField::mousePressEvent(QMouseEvent* event)
{
    if (!isFirstResponder())
        becomeFirstResponder();
    QLineEdit::mousePressEvent(event);
}

// Focus that comes from the window becoming active or a popup closing does not start editing. For
// other reasons the field must get the keyboard too, or it gives the focus back.
void TextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const bool windowOnly = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!windowOnly && !isFirstResponder() && !becomeFirstResponder())
        clearFocus();
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    // Losing Qt's focus alone ends nothing: as on the phone, editing ends when
    // another field takes the keyboard or the screen ends it.
    QLineEdit::focusOutEvent(event);
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    // Its paste and undo would go round the delegate.
    event->accept();
}

// The area the text is drawn in and measured against. If the style's contents are the full 200 by
// 30 and the side margins are 7, it starts at 9, 1 and is 182 wide and 28 high.
QRect TextField::textRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The line edit's own inner margins: two points across, one down.
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins())
        .adjusted(2, 1, -2, -1);
}

void TextField::setAdjustsFontSizeToFitWidth(bool adjusts)
{
    m_adjustsFontSize = adjusts;
    update();
}

// Shrinks only at rest. While editing, and for a secure field, the set font stays, because
// QLineEdit does the drawing then.
QFont TextField::textFont() const
{
    return m_adjustsFontSize && !isEditing() && echoMode() == QLineEdit::Normal ? fontFitting(text()) : font();
}

// True when the text is too wide even in the font it is drawn with and shownLines() has not spread
// it over several lines.
bool TextField::showsElided() const
{
    return !isEditing() && echoMode() == QLineEdit::Normal && !text().isEmpty() &&
           textAdvance(text(), textFont()) > textRect().width() && shownLines().size() == 1;
}

QStringList TextField::wrappedLines() const
{
    QStringList lines;
    const QString shown = text();
    for (const LineSpan& span : wrapParagraph(shown, textFont(), textRect().width())) {
        // The blanks a line was broken after are no part of it.
        QString line = shown.mid(span.start, span.length);
        // Stops at one character, so a line of nothing but blanks does not become empty.
        while (line.size() > 1 && line.back().isSpace())
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

// More than one line comes back only when the field takes no typing, the text is too wide and the
// wrapped lines fit the height. Three lines of 18 need 54 and do not fit a text rect 50 high, so
// the text stays whole in one entry. The extra 0.5 absorbs fractional line heights.
QStringList TextField::shownLines() const
{
    if (!takesNoTyping() || isEditing() || echoMode() != QLineEdit::Normal || text().isEmpty() ||
        textAdvance(text(), textFont()) <= textRect().width())
        return {text()};
    const QStringList lines = wrappedLines();
    if (lines.size() < 2 || lines.size() * QFontMetricsF(textFont()).height() > textRect().height() + 0.5)
        return {text()};
    return lines;
}

// Answers the given height when one line is enough, and otherwise adds a line height for each
// further line: 30 high with three lines of 17.5 gives 65.
int TextField::heightShowingWhole(const QString& text, const QFont& font, const QSize& size, bool adjustsFontSize)
{
    // Measured by a field of that size, so that the margins are the field's own.
    TextField probe;
    probe.setFont(font);
    probe.setAdjustsFontSizeToFitWidth(adjustsFontSize);
    probe.resize(size);
    probe.setText(text);
    probe.setEnabled(false);
    if (text.isEmpty() || textAdvance(text, probe.textFont()) <= probe.textRect().width())
        return size.height();
    const qsizetype lines = probe.wrappedLines().size();
    return size.height() + qCeil((lines - 1) * QFontMetricsF(probe.textFont()).height());
}

// Takes the size down by one until the text fits or the size is 11 or less, so a font that starts
// there is left alone. The result may still be too wide. A QFont is sized in pixels or in points,
// and pixelSize() is -1 for the latter, so the loop keeps to the unit in use.
QFont TextField::fontFitting(const QString& text) const
{
    QFont fitting = font();
    const int width = textRect().width();
    const bool pixels = fitting.pixelSize() > 0;
    const auto size = [&fitting, pixels] { return pixels ? qreal(fitting.pixelSize()) : fitting.pointSizeF(); };
    while (size() > 11 && textAdvance(text, fitting) > width) {
        if (pixels)
            fitting.setPixelSize(fitting.pixelSize() - 1);
        else
            fitting.setPointSizeF(fitting.pointSizeF() - 1);
    }
    return fitting;
}

// The placeholder shrinks to fit whether or not the field adjusts its text.
QFont TextField::placeholderFont() const
{
    return fontFitting(placeholderText());
}

// As on the phone, a field that is not being edited shows the start of a text too long for it,
// cut at the end with an ellipsis, not the end it scrolled to while the text was set.
void TextField::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLineEdit::paintEvent() opens its own; a widget
        // takes one active painter at a time.
        QPainter painter(this);
        m_layer.paint(painter, rect());
    }
    const QFont hintFont = placeholderFont();
    // QLineEdit would draw the placeholder in the field's font, so a shrunk one is drawn here.
    if (text().isEmpty() && !isEditing() && hintFont != font()) {
        QPainter painter(this);
        painter.setFont(hintFont);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(textRect(), int(alignment()) | Qt::TextSingleLine, placeholderText());
        return;
    }
    const QFont drawn = textFont();
    if (const QStringList lines = shownLines(); lines.size() > 1) {
        // The lines stand together in the middle of the text rect, the first
        // where a single line would stand in a field of the one-line height.
        QPainter painter(this);
        painter.setFont(drawn);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const QRect area = textRect();
        const qreal lineHeight = QFontMetricsF(drawn).height();
        // In an area from 1 with height 60, two lines of 20 start at 11 and 31. The vertical part
        // of the alignment plays no role here.
        qreal y = area.top() + (area.height() - lineHeight * lines.size()) / 2;
        for (const QString& line : lines) {
            painter.drawText(QRectF(area.left(), y, area.width(), lineHeight),
                             int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine, line);
            y += lineHeight;
        }
        return;
    }
    // QLineEdit also draws the caret, selection and secure text, so it keeps the work while the
    // field is edited or its text fits in the set font.
    if (!showsElided() && drawn == font()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(drawn);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const QRect area = textRect();
    // Text that fits after shrinking comes back from elidedText() unchanged, so this serves both
    // shrunk and cut text.
    painter.drawText(area, int(alignment()) | Qt::TextSingleLine,
                     QFontMetrics(drawn).elidedText(text(), Qt::ElideRight, area.width()));
}

// The right view and clear button are placed from the right edge, and the side views are centred
// in the height, so they move with the size.
void TextField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    updateSideViews();
}

} // namespace ui
