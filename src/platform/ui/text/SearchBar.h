/*
 * Declares a search bar that wraps one text field and reports to a delegate in terms of the bar.
 * The bar listens to its field as a private delegate and forwards the calls; the keyboard itself
 * belongs to the field.
 */
#pragma once

#include "core/Delegate.h"
#include "text/TextField.h"

#include <QWidget>

namespace ui {

class Button;
class SearchBar;

// Hears a search bar.
class SearchBarDelegate
{
public:
    virtual ~SearchBarDelegate() = default;
    // Returning false keeps the field from taking the keyboard.
    virtual bool shouldBeginEditing(SearchBar* bar)
    {
        Q_UNUSED(bar);
        return true;
    }
    virtual void textDidBeginEditing(SearchBar* bar) { Q_UNUSED(bar); }
    virtual void textDidEndEditing(SearchBar* bar) { Q_UNUSED(bar); }
    virtual void textDidChange(SearchBar* bar, const QString& text)
    {
        Q_UNUSED(bar);
        Q_UNUSED(text);
    }
    // The keyboard's search (return) key.
    virtual void searchButtonClicked(SearchBar* bar) { Q_UNUSED(bar); }
    virtual void cancelButtonClicked(SearchBar* bar) { Q_UNUSED(bar); }
};

// A rounded search field with a magnifier and, when asked for, a cancel button.
class SearchBar : public QWidget, private TextFieldDelegate
{
    Q_OBJECT
public:
    explicit SearchBar(QWidget* parent = nullptr);

    void setDelegate(SearchBarDelegate* delegate) { m_delegate = delegate; }
    QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const QString& placeholder);
    bool showsCancelButton() const { return m_showsCancel; }
    // `animated` has no effect: the button appears or goes at once.
    void setShowsCancelButton(bool shows, bool animated = false);
    void setBarTintColor(const QColor& color);
    TextField* textField() const { return m_field; }
    Button* cancelButton() const { return m_cancel; }

    // These forward because the field, not the bar, is what the keyboard knows as first responder.
    bool becomeFirstResponder() { return m_field->becomeFirstResponder(); }
    bool resignFirstResponder() { return m_field->resignFirstResponder(); }
    bool isFirstResponder() const { return m_field->isFirstResponder(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Private like the inheritance: only the bar's own code can hand it to the field as a
    // delegate.
    bool shouldBeginEditing(TextField* field) override;
    void didBeginEditing(TextField* field) override;
    void didEndEditing(TextField* field) override;
    bool shouldReturn(TextField* field) override;
    void relayout();

    Delegate<SearchBarDelegate> m_delegate;
    TextField* m_field = nullptr;
    Button* m_cancel = nullptr;
    // Kept apart from the button's own visibility, which Qt also reports as false while the bar
    // itself is hidden.
    bool m_showsCancel = false;
    QColor m_barTint = QColor(201, 201, 206);
};

} // namespace ui
