#pragma once

#include "table/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One entry of a regional address book: name, number, address and the mark
// at its end; each region registers it under its own reuse identifier. The
// list fills the labels.
class TRVAddressBookRowCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    explicit TRVAddressBookRowCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    ui::Label* nameLabel() const { return m_nameLabel; }
    ui::Label* phoneLabel() const { return m_phoneLabel; }
    ui::Label* addressLabel() const { return m_addressLabel; }
    ui::ImageView* accessoryImageView() const { return m_accessoryImageView; }

protected:
    void layoutSubviews() override;

private:
    ui::Label* m_nameLabel = nullptr;
    ui::Label* m_phoneLabel = nullptr;
    ui::Label* m_addressLabel = nullptr;
    ui::ImageView* m_accessoryImageView = nullptr;
};
