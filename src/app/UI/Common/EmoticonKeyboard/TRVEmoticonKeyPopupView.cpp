/*
 * Creates the background, picture and label once; setKeyItem() then only swaps the picture and the
 * text. The children sit at fixed positions that fit the 83 by 110 size the keyboard builder gives
 * the popup.
 */
#include "UI/Common/EmoticonKeyboard/TRVEmoticonKeyPopupView.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"

TRVEmoticonKeyPopupView::TRVEmoticonKeyPopupView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TRVEmoticonKeyPopupView"));
    const ui::Image background = ui::Image::named(QStringLiteral("keyboard_popup"));
    auto* backgroundView = new ui::ImageView(background, this);
    backgroundView->setGeometry(QRect(QPoint(0, 0), background.size()));
    m_imageView = new ui::ImageView(this);
    m_imageView->setContentMode(ui::ImageView::ContentMode::AspectFit);
    m_textLabel = new ui::Label(this);
    m_textLabel->setTextAlignment(Qt::AlignCenter);
    m_textLabel->setFont(ui::Font::system(11));
    m_textLabel->setBackgroundColor(Qt::transparent);
    // The popup covers the pressed key, so mouse events have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRVEmoticonKeyPopupView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_imageView->setGeometry(25, 9, 32, 32);
    // 10 + 63 leaves 10 on the right of the 83 width, which centres the text.
    m_textLabel->setGeometry(10, 41, 63, 18);
}

void TRVEmoticonKeyPopupView::setKeyItem(const ui::EmoticonKeyItem& item)
{
    m_keyItem = item;
    m_textLabel->setText(item.textToInput);
    m_imageView->setImage(item.image);
}
