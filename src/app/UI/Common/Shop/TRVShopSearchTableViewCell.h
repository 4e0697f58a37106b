#pragma once

#include "table/TableViewCell.h"

// A row of the service-point search's history: what was searched for above,
// the region it was searched in below; an entry of another form is shown whole.
class TRVShopSearchTableViewCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("ShopSearchTableViewCell"); }

    TRVShopSearchTableViewCell();

    void setHistoryEntry(const QString& entry);
};
