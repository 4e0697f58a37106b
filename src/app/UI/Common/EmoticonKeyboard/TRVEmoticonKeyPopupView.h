/*
 * A widget that keeps a copy of the key item it is given and shows it through two child controls,
 * placed on resize.
 */
#pragma once

#include "text/EmoticonKeyboardView.h"

#include <QPointer>
#include <QWidget>

#include "controls/ImageView.h"
#include "controls/Label.h"

// The enlarged key above a pressed picture emoticon: its picture and its key text.
class TRVEmoticonKeyPopupView : public QWidget
{
    Q_OBJECT
public:
    explicit TRVEmoticonKeyPopupView(QWidget* parent = nullptr);

    const ui::EmoticonKeyItem& keyItem() const { return m_keyItem; }
    // Replaces the item shown before, so one popup serves each pressed key in turn.
    void setKeyItem(const ui::EmoticonKeyItem& item);
    ui::ImageView* imageView() const { return m_imageView; }
    ui::Label* textLabel() const { return m_textLabel; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::EmoticonKeyItem m_keyItem;
    QPointer<ui::ImageView> m_imageView;
    QPointer<ui::Label> m_textLabel;
};
