#pragma once

#include "table/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One entry of an address book: name, number, address and the mark at its end.
// The list fills the labels.
class TRVAddressBookCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressBookCell"); }

    explicit TRVAddressBookCell(QWidget* parent = nullptr);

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
