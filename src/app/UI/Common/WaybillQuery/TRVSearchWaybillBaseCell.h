#pragma once

#include "table/TableViewCell.h"

namespace ui {
class Label;
}

// One number of the local query history: the number, the member's memo for
// it and when it was last answered. The host fills the three labels.
class TRVSearchWaybillBaseCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SearchWaybillBaseCell"); }

    explicit TRVSearchWaybillBaseCell(QWidget* parent = nullptr);

    ui::Label* waybillNumLabel() const { return m_waybillNumLabel; }
    ui::Label* memosLabel() const { return m_memosLabel; }
    ui::Label* datetimeLabel() const { return m_datetimeLabel; }

protected:
    void layoutSubviews() override;

private:
    ui::Label* m_waybillNumLabel = nullptr;
    ui::Label* m_memosLabel = nullptr;
    ui::Label* m_datetimeLabel = nullptr;
};
