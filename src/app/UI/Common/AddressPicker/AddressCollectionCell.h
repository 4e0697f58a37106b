#pragma once

#include "collection/CollectionViewCell.h"

#include <QPointer>

namespace ui {
class Label;
}

// One place of the region picker's grid: its name, all a cell shows.
class AddressCollectionCell : public ui::CollectionViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("AddressCollectionCellIdentifier"); }

    explicit AddressCollectionCell(QWidget* parent = nullptr);
    ui::Label* addressLbl() const { return m_addressLbl; }

private:
    QPointer<ui::Label> m_addressLbl;
};
