#include "UI/Common/Shop/TRVShopSearchTableViewCell.h"

#include "UI/Common/Shop/TRVShopRules.h"

#include "controls/Label.h"

TRVShopSearchTableViewCell::TRVShopSearchTableViewCell()
    : ui::TableViewCell(Style::Subtitle, reuseIdentifier())
{
}

void TRVShopSearchTableViewCell::setHistoryEntry(const QString& entry)
{
    const TRVShopRules::HistoryParts parts = TRVShopRules::splitHistoryEntry(entry);
    textLabel()->setText(parts.text);
    detailTextLabel()->setText(parts.region);
}
