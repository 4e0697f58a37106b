#pragma once

#include "UI/Common/AddressPicker/AddressCollectionCell.h"
#include "UI/Common/AddressPicker/TRVAddressPickerViewController.h"

#include "controls/Label.h"
#include "testing/UserInput.h"
#include "Scheduler.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace address_picker {

// The cell of the picker's grid that shows `name` wholly inside the grid's window, if any.
inline AddressCollectionCell* visibleCell(TRVAddressPickerViewController* picker, const QString& name)
{
    ui::CollectionView* grid = picker->addressCV();
    const QRect shown(QPoint(0, 0), grid->size());
    for (ui::CollectionViewCell* cell : grid->visibleCells()) {
        auto* address = qobject_cast<AddressCollectionCell*>(cell);
        if (!address || address->addressLbl()->text() != name || !cell->isVisible())
            continue;
        if (shown.contains(QRect(cell->mapTo(grid, QPoint(0, 0)), cell->size())))
            return address;
    }
    return nullptr;
}

// Scrolls the picker's grid as a finger does until the place shows, then taps it.
inline void tapPlace(TRVAddressPickerViewController* picker, const char* name)
{
    ASSERT_TRUE(picker);
    const QString text = QString::fromUtf8(name);
    for (int swipes = 0; swipes < 12; ++swipes) {
        if (AddressCollectionCell* cell = visibleCell(picker, text)) {
            ASSERT_TRUE(ui::user::tap(cell)) << name;
            ui::user::settle();
            return;
        }
        ui::CollectionView* grid = picker->addressCV();
        const int h = grid->height();
        ASSERT_TRUE(ui::user::drag(grid, QPoint(160, h - 20), QPoint(160, h / 3)));
        testing_support::clock().advance(2000);
        ui::user::settle();
    }
    FAIL() << "no place " << name << " on the grid";
}

} // namespace address_picker
