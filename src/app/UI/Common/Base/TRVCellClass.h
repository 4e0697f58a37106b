#pragma once

#include "table/TableViewCell.h"

#include <QString>

#include <functional>

// The row class a region's table uses: the identifier its rows are kept under
// and how a new one is made. Shared screens take it from the regional class.
struct TRVCellClass
{
    QString reuseIdentifier;
    std::function<ui::TableViewCell*()> make;

    template <class Cell> static TRVCellClass of()
    {
        return {Cell::reuseIdentifier(), [] { return new Cell; }};
    }
};
