#pragma once

#include "core/Delegate.h"
#include "core/Layer.h"
#include "text/Keyboard.h"

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

namespace ui {

class TextField;
struct TextEdit;

// Asked and told about everything a user does in a text field. Every change
// (typing, deleting, pasting, cutting) is asked about first, with the range it
// replaces and the replacement; a refused change leaves the text as it was.
class TextFieldDelegate
{
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool shouldBeginEditing(TextField* field)
    {
        Q_UNUSED(field);
        return true;
    }
    virtual void didBeginEditing(TextField* field) { Q_UNUSED(field); }
    virtual bool shouldEndEditing(TextField* field)
    {
        Q_UNUSED(field);
        return true;
    }
    virtual void didEndEditing(TextField* field) { Q_UNUSED(field); }
    virtual bool shouldChangeCharacters(TextField* field, int location, int length, const QString& replacement)
    {
        Q_UNUSED(field);
        Q_UNUSED(location);
        Q_UNUSED(length);
        Q_UNUSED(replacement);
        return true;
    }
    virtual bool shouldClear(TextField* field)
    {
        Q_UNUSED(field);
        return true;
    }
    virtual bool shouldReturn(TextField* field)
    {
        Q_UNUSED(field);
        return true;
    }
};

// A one-line text field. Setting the text from code asks no one.
class TextField : public QLineEdit, public Responder
{
    Q_OBJECT
public:
    // The phone's keyboards; those of digits let only their keys type.
    enum class KeyboardType { Default, AsciiCapable, NumberPad, PhonePad, DecimalPad, EmailAddress, Url };
    enum class ViewMode { Never, WhileEditing, UnlessEditing, Always };
    enum class BorderStyle { None, Line, RoundedRect };

    explicit TextField(QWidget* parent = nullptr);
    ~TextField() override;

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* delegate() const { return m_delegate.get(); }

    KeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(KeyboardType type);
    bool isSecureTextEntry() const { return echoMode() == QLineEdit::Password; }
    void setSecureTextEntry(bool secure);
    void setPlaceholderColor(const QColor& color);
    void setTextColor(const QColor& color);
    void setBorderStyle(BorderStyle style);
    const Layer& layer() const { return m_layer; }
    void setBackgroundColor(const QColor& color);
    void setCornerRadius(qreal radius);
    void setBorder(qreal width, const QColor& color);

    // Side views: the field takes them and shows them by their modes.
    void setLeftView(QWidget* view, ViewMode mode = ViewMode::Always);
    QWidget* leftView() const { return m_leftView; }
    QWidget* rightView() const { return m_rightView; }
    void setClearButtonMode(ViewMode mode);
    QWidget* clearButton() const { return m_clearButton; }

    // Views docked at the window's bottom while the field has the keyboard; the field keeps them.
    void setInputAccessoryView(QWidget* view);
    QWidget* inputAccessoryView() const override { return m_accessory; }
    void setInputView(QWidget* view);
    QWidget* inputView() const override { return m_inputView; }

    bool isEditing() const { return isFirstResponder(); }
    // A text too wide for the field is drawn smaller, down to 11 points, while it is not being
    // edited (a located region: "新疆维吾尔自治区 乌鲁木齐市 天山区").
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSize; }
    // The font the text is drawn in while not being edited.
    QFont textFont() const;
    // Not being edited and too long for the field: drawn from its start, an ellipsis at the cut.
    bool showsElided() const;
    // A field that takes no typing (disabled or read-only: a place chosen in a
    // picker) cannot be scrolled to the end of its text, so a text wider than
    // its line goes on below, wrapped between its words as a label's is, while
    // the field is tall enough for the lines; a shorter one is cut as above.
    // The lines the field draws: one, or those of the wrapped text.
    QStringList shownLines() const;
    // How tall a field of `size` (the height for one line) that takes no
    // typing must be to show `text` in `font` whole: `size`'s height where one
    // line holds it, and a line's height more for every further line. A form
    // asks it for the row before the field is made, and makes the field so tall.
    // `adjustsFontSize`: a field that first takes a smaller size to keep one line.
    static int heightShowingWhole(const QString& text, const QFont& font, const QSize& size,
                                  bool adjustsFontSize = false);
    // Where the text and the placeholder are drawn; either is cut with an ellipsis beyond it.
    QRect textRect() const;
    // The placeholder's font: the field's, or a smaller one (down to 11 points)
    // where the placeholder is wider than the field, so that it reads whole.
    QFont placeholderFont() const;

    // Changes the text as a user's edit does: the delegate is asked first.
    bool replace(const TextEdit& edit);

    QWidget* responderWidget() override { return this; }

Q_SIGNALS:
    // The user changed the text.
    void editingChanged();
    // The return key was pressed.
    void editingDidEndOnExit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool canBecomeFirstResponder() override;
    bool shouldResign() override;
    void didBecome() override;
    void didResign() override;

private:
    bool acceptsTyped(const QString& text) const;
    bool takesNoTyping() const { return !isEnabled() || isReadOnly(); }
    // The text's lines in textFont() at the text rect's width, whatever the height.
    QStringList wrappedLines() const;
    // The field's font, or a smaller one (down to 11 points) in which `text` fits its width.
    QFont fontFitting(const QString& text) const;
    void clearPressed();
    void updateSideViews();

    Delegate<TextFieldDelegate> m_delegate;
    KeyboardType m_keyboardType = KeyboardType::Default;
    bool m_adjustsFontSize = false;
    Layer m_layer;
    QPointer<QWidget> m_leftView;
    QPointer<QWidget> m_rightView;
    ViewMode m_leftMode = ViewMode::Always;
    ViewMode m_rightMode = ViewMode::Always;
    ViewMode m_clearMode = ViewMode::Never;
    QWidget* m_clearButton = nullptr;
    QPointer<QWidget> m_accessory;
    QPointer<QWidget> m_inputView;
};

} // namespace ui
