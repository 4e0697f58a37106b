/*
 * Turns multiple row selection on and off together with editing mode.
 */
#include "UI/Common/Base/TRVTableView.h"

void TRVTableView::setEditing(bool editing, bool animated)
{
    setAllowsMultipleSelectionDuringEditing(editing);
    ui::TableView::setEditing(editing, animated);
}
