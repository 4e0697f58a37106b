#pragma once

#include "table/TableViewCell.h"

#include <QFont>
#include <QRect>

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One entry of a regional address book: name, number, address and the mark
// at its end; each region registers it under its own reuse identifier. The
// list fills the labels. Every text reads whole: a long name and the address
// wrap between their words and the row grows with them, a long number takes
// the room it needs beside the name.
class TRVAddressBookRowCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    explicit TRVAddressBookRowCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    ui::Label* nameLabel() const { return m_nameLabel; }
    ui::Label* phoneLabel() const { return m_phoneLabel; }
    ui::Label* addressLabel() const { return m_addressLabel; }
    ui::ImageView* accessoryImageView() const { return m_accessoryImageView; }

    // The row's height for its texts in a row `width` wide: the design's 80
    // for a short entry, more where the name or the address needs more lines.
    static int heightFor(const QString& name, const QString& phone, const QString& address, int width);

protected:
    void layoutSubviews() override;

private:
    struct Frames
    {
        QRect name;
        QRect phone;
        QFont phoneFont;
        QRect address;
    };
    // Where the three texts stand in a row `width` wide.
    static Frames framesFor(const QString& name, const QString& phone, const QString& address, int width);

    ui::Label* m_nameLabel = nullptr;
    ui::Label* m_phoneLabel = nullptr;
    ui::Label* m_addressLabel = nullptr;
    ui::ImageView* m_accessoryImageView = nullptr;
};
