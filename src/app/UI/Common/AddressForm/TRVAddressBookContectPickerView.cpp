/*
 * Builds a small two-button chooser in fixed geometry and turns a tap into an index for its
 * delegate. The constructor makes the children and then styles them; both taps end in one shared
 * step that reports 0 or 1. That step also detaches the view and schedules its deletion, so
 * whoever holds the pointer must drop it after a choice.
 */
#include "UI/Common/AddressForm/TRVAddressBookContectPickerView.h"

#include "Common/TRVLocalizedString.h"

#include "controls/Button.h"
#include "core/Font.h"


namespace {

const QColor kBorder(200, 199, 204);

} // namespace

TRVAddressBookContectPickerView* TRVAddressBookContectPickerView::addressBookContectPickerView()
{
    return new TRVAddressBookContectPickerView;
}

TRVAddressBookContectPickerView::TRVAddressBookContectPickerView(QPoint origin, QWidget* parent) : ui::View(parent)
{
    setBackgroundColor(Qt::white);
    setBorder(1, kBorder);
    setObjectName(QStringLiteral("addressBookContectPickerView"));
    setGeometry(QRect(origin, QSize(Width, Height)));
    m_mobileButton = new ui::Button(ui::Button::Type::Custom, this);
    m_mobileButton->setObjectName(QStringLiteral("mobileButton"));
    // Height / 2 is 35 for a Height of 71: this button covers y 0 to 34, the line y 35, and the
    // other button starts at 36 with 71 - 35 - 1 = 35, ending exactly at 71.
    m_mobileButton->setGeometry(0, 0, Width, Height / 2);
    m_line = new QWidget(this);
    m_line->setGeometry(0, Height / 2, Width, 1);
    m_phoneButton = new ui::Button(ui::Button::Type::Custom, this);
    m_phoneButton->setObjectName(QStringLiteral("phoneButton"));
    m_phoneButton->setGeometry(0, Height / 2 + 1, Width, Height - Height / 2 - 1);
    connect(m_mobileButton, &ui::Button::clicked, this, &TRVAddressBookContectPickerView::mobileButtonTouched);
    connect(m_phoneButton, &ui::Button::clicked, this, &TRVAddressBookContectPickerView::phoneButtonTouched);
    // Comes last because it dereferences both buttons and the line.
    setStyle();
}

void TRVAddressBookContectPickerView::setStyle()
{
    m_phoneButton->setTitle(TRVLocalizedString("固话"));
    m_mobileButton->setTitle(TRVLocalizedString("手机"));
    for (ui::Button* button : {m_phoneButton, m_mobileButton}) {
        button->setFont(ui::Font::system(14));
        button->setTitleColor(QColor(60, 60, 60));
    }
    m_line->setAutoFillBackground(true);
    QPalette palette = m_line->palette();
    palette.setColor(QPalette::Window, kBorder);
    m_line->setPalette(palette);
}

void TRVAddressBookContectPickerView::mobileButtonTouched() { choose(0); }

void TRVAddressBookContectPickerView::phoneButtonTouched() { choose(1); }

void TRVAddressBookContectPickerView::choose(int index)
{
    if (m_delegate)
        m_delegate->addressBookContectPicker(this, index);
    // The popover goes with its content.
    setParent(nullptr);
    // Deferred because this can run inside a child button's clicked signal; deleting at once would
    // destroy the sender while it is still emitting.
    deleteLater();
}
