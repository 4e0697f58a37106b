#pragma once

// The mainland order form's row of a kind, scrolled into view first so that a
// test reaches it as a person does.
#include "UI/Common/FillOrder/TRVFillOrderCells.h"
#include "UI/Mainland/Home/TRVFillOrderViewController.h"
#include "table/TableView.h"
#include "testing/UserInput.h"

inline TRVFillOrderCell* fillOrderRow(TRVFillOrderViewController* form, TRVFillOrderRules::Row kind)
{
    for (int section = 0; section < form->fillOrderTV()->numberOfSections(); ++section) {
        const int index = int(form->rowsOf(section).indexOf(kind));
        if (index < 0)
            continue;
        form->fillOrderTV()->scrollToRow({section, index}, ui::TableView::ScrollPosition::Middle);
        ui::user::settle();
        return qobject_cast<TRVFillOrderCell*>(form->fillOrderTV()->cellForRow({section, index}));
    }
    return nullptr;
}
