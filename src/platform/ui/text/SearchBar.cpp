/*
 * Builds a search bar out of a text field with a magnifier, a hidden cancel button and a painted
 * background. The bar is the field's delegate, so editing questions and events go from the field
 * to the bar and on to the bar's own delegate, with the bar as sender. Text changes and cancel
 * taps arrive by signals instead. Changes of size and of the cancel button both end in relayout(),
 * which places the children by hand.
 */
#include "text/SearchBar.h"

#include "TextLookup.h"
#include "controls/Button.h"
#include "controls/ImageView.h"
#include "core/Font.h"
#include "core/TextMeasure.h"

#include <QPainter>

namespace ui {

namespace {
Image magnifier()
{
    QImage image(QSize(14, 14), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(142, 142, 147), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QRectF(1.5, 1.5, 8, 8));
    painter.drawLine(QPointF(8.5, 8.5), QPointF(12.5, 12.5));
    return Image(image);
}
} // namespace

SearchBar::SearchBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("searchBar"));
    resize(320, 44);
    m_field = new TextField(this);
    m_field->setObjectName(QStringLiteral("searchField"));
    m_field->setFont(Font::system(14));
    m_field->setBackgroundColor(Qt::white);
    m_field->setCornerRadius(5);
    m_field->setClearButtonMode(TextField::ViewMode::WhileEditing);
    auto* glass = new ImageView(magnifier());
    glass->setContentMode(ImageView::ContentMode::Center);
    glass->resize(28, 28);
    m_field->setLeftView(glass);
    m_field->setDelegate(this);
    // TextField emits this from replace() and clearPressed(), so the delegate hears of the user's
    // edits and clears.
    connect(m_field, &TextField::editingChanged, this, [this] {
        if (m_delegate)
            m_delegate->textDidChange(this, m_field->text());
    });
    // Setting Qt's focus on the bar lands in the field, where the typing happens.
    setFocusProxy(m_field);
    m_cancel = new Button(Button::Type::System, this);
    m_cancel->setObjectName(QStringLiteral("searchCancelButton"));
    m_cancel->setTitle(platform::lookUpText(QStringLiteral("取消")));
    m_cancel->hide();
    connect(m_cancel, &Button::clicked, this, [this] {
        if (m_delegate)
            m_delegate->cancelButtonClicked(this);
    });
    relayout();
}

QString SearchBar::text() const { return m_field->text(); }

void SearchBar::setText(const QString& text) { m_field->setText(text); }

void SearchBar::setPlaceholder(const QString& placeholder) { m_field->setPlaceholderText(placeholder); }

void SearchBar::setShowsCancelButton(bool shows, bool)
{
    m_showsCancel = shows;
    relayout();
}

void SearchBar::setBarTintColor(const QColor& color)
{
    m_barTint = color;
    update();
}

// With no delegate, editing may begin.
bool SearchBar::shouldBeginEditing(TextField*) { return !m_delegate || m_delegate->shouldBeginEditing(this); }

void SearchBar::didBeginEditing(TextField*)
{
    if (m_delegate)
        m_delegate->textDidBeginEditing(this);
}

void SearchBar::didEndEditing(TextField*)
{
    if (m_delegate)
        m_delegate->textDidEndEditing(this);
}

// Returning true lets the field emit editingDidEndOnExit; the keyboard stays unless a listener or
// the delegate takes it away.
bool SearchBar::shouldReturn(TextField*)
{
    if (m_delegate)
        m_delegate->searchButtonClicked(this);
    return true;
}

// With a width of 320 and a 50-wide button, the button starts at 266 and the field spans 8 to 262;
// without the button the field reaches 312.
void SearchBar::relayout()
{
    int right = width() - 8;
    m_cancel->setVisible(m_showsCancel);
    if (m_showsCancel) {
        const int w = qCeil(measureText(m_cancel->title(), m_cancel->font()).width()) + 16;
        m_cancel->setGeometry(width() - w - 4, 0, w, height());
        right = m_cancel->x() - 4;
    }
    // A bar narrower than its margins would give a negative width, hence the floor of 0.
    m_field->setGeometry(8, (height() - 28) / 2, qMax(0, right - 8), 28);
}

void SearchBar::resizeEvent(QResizeEvent*) { relayout(); }

void SearchBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_barTint);
}

} // namespace ui
