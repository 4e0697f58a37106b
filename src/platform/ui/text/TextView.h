#pragma once

#include "core/Delegate.h"
#include "core/Layer.h"
#include "text/Keyboard.h"

#include <QPointer>
#include <QTextEdit>

#include <optional>

namespace ui {

class TextView;
struct TextEdit;

// Asked and told about everything a user does in a text view; the return key
// is a change like any other ("\n").
class TextViewDelegate
{
public:
    virtual ~TextViewDelegate() = default;
    virtual bool shouldBeginEditing(TextView* view)
    {
        Q_UNUSED(view);
        return true;
    }
    virtual void didBeginEditing(TextView* view) { Q_UNUSED(view); }
    virtual bool shouldEndEditing(TextView* view)
    {
        Q_UNUSED(view);
        return true;
    }
    virtual void didEndEditing(TextView* view) { Q_UNUSED(view); }
    virtual bool shouldChangeText(TextView* view, int location, int length, const QString& replacement)
    {
        Q_UNUSED(view);
        Q_UNUSED(location);
        Q_UNUSED(length);
        Q_UNUSED(replacement);
        return true;
    }
    // The user changed the text (not told for text set from code).
    virtual void didChange(TextView* view) { Q_UNUSED(view); }
    virtual void didChangeSelection(TextView* view) { Q_UNUSED(view); }
};

// A text of several lines, editable or not.
class TextView : public QTextEdit, public Responder
{
    Q_OBJECT
public:
    // Where a tab moves the text on to: every 28 points, as on the phone.
    static constexpr qreal TabInterval = 28;

    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    void setDelegate(TextViewDelegate* delegate) { m_delegate = delegate; }
    TextViewDelegate* delegate() const { return m_delegate.get(); }

    QString text() const { return toPlainText(); }
    // Sets the text from code: the delegate hears nothing.
    void setText(const QString& text);
    bool isEditable() const { return !isReadOnly(); }
    void setEditable(bool editable);
    void setTextColor(const QColor& color);
    void setTextAlignment(Qt::Alignment alignment);
    const Layer& layer() const { return m_layer; }
    void setBackgroundColor(const QColor& color);
    void setCornerRadius(qreal radius);
    void setBorder(qreal width, const QColor& color);
    // Space between the text and the view's edges.
    void setTextInsets(const QMargins& insets);

    // The height the text needs at `width` (with the insets).
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    // The height a plain `text` needs in `font` at `width`, as a text view
    // with the usual insets shows it; no view is made to measure it.
    static int measureHeight(const QString& text, const QFont& font, int width);
    static constexpr QMargins defaultInsets() { return QMargins(5, 8, 5, 8); }

    int cursorPosition() const { return textCursor().position(); }
    void setCursorPosition(int position);

    void setInputAccessoryView(QWidget* view);
    QWidget* inputAccessoryView() const override { return m_accessory; }
    void setInputView(QWidget* view);
    QWidget* inputView() const override { return m_inputView; }


    // Changes the text as a user's edit does: the delegate is asked first.
    bool replace(const TextEdit& edit);

    QWidget* responderWidget() override { return this; }

Q_SIGNALS:
    void editingChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    bool canBecomeFirstResponder() override;
    bool shouldResign() override;
    void didBecome() override;
    void didResign() override;

private:
    int borderInset() const;
    void applyLayer();

    Delegate<TextViewDelegate> m_delegate;
    Layer m_layer;
    QMargins m_insets = defaultInsets();
    QPointer<QWidget> m_accessory;
    QPointer<QWidget> m_inputView;
    // A finger on a text that is only read, and longer than the view: it
    // scrolls the text as it moves, as on the phone, instead of selecting.
    struct Drag
    {
        QPoint from;
        int startValue = 0;
        bool moving = false;
    };
    std::optional<Drag> m_drag;
};

} // namespace ui
