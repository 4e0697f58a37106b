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
    // The gap between items and around the grid, which three columns fill.
    static constexpr int Spacing = 8;

    explicit AddressCollectionCell(QWidget* parent = nullptr);
    ui::Label* addressLbl() const { return m_addressLbl; }

    // The grid's item size for a name: one column, or two or a whole line for
    // a name too long for one ("Nossa Senhora do Carmo (Taipa)").
    static QSize sizeForName(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The name's size: its own, or smaller where even a whole line of the
    // grid holds it only so.
    void fitName();

    QPointer<ui::Label> m_addressLbl;
};
