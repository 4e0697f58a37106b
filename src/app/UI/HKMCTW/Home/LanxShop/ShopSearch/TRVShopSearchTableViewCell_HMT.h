#pragma once

#include "UI/Common/Shop/TRVShopSearchTableViewCell.h"

// A remembered search of Hong Kong, Macau and Taiwan: the keyword above, the
// district below, as the shared history row shows it.
class TRVShopSearchTableViewCell_HMT : public TRVShopSearchTableViewCell
{
    Q_OBJECT
};
