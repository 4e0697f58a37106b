#pragma once

#include "table/TableView.h"

// The table of the received-shipment and sent-order lists: in editing mode
// the user picks several rows at once (to delete them together).
class TRVTableView : public ui::TableView
{
    Q_OBJECT
public:
    using ui::TableView::TableView;

    void setEditing(bool editing, bool animated = false) override;
};
