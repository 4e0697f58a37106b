#pragma once

#include "table/TableViewCell.h"

// A row of the service-point search's history: what was searched for above,
// the region it was searched in below; an entry of another form is shown whole.
class TRVShopSearchTableViewCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("ShopSearchTableViewCell"); }
    // The standard row's height, the least any entry's row stands at.
    static constexpr int StandardHeight = 62;
    // The row's height for `entry` in a table `width` wide: the standard
    // row's, or taller where what was searched for (a street of an address
    // book's entry at its 200 characters) wraps onto further lines.
    static int height(const QString& entry, int width);

    TRVShopSearchTableViewCell();

    void setHistoryEntry(const QString& entry);

protected:
    void layoutSubviews() override;
};
