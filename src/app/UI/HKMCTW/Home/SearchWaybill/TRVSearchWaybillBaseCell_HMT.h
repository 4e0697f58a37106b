#pragma once

#include "UI/Common/WaybillQuery/TRVSearchWaybillBaseCell.h"

// A number of the Hong Kong, Macau and Taiwan query history: the shared
// history row, kept under its own identifier.
class TRVSearchWaybillBaseCell_HMT : public TRVSearchWaybillBaseCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SearchWaybillBaseCell_HMT"); }

    TRVSearchWaybillBaseCell_HMT() { setReuseIdentifier(reuseIdentifier()); }
};
