/*
 * Defines the cells of the order detail as lists of lines, each a key with its caption, on top of
 * shared cell classes. The keys are how code reaches a line's labels, so renaming one means
 * changing the lookups too. The functions at the end choose a cell by row, which lets both details
 * share one mapping.
 */
#pragma once

#include "Common/TRVLocalizedString.h"
#include "UI/Common/OrderDetail/TRVOrderDetailCells.h"
#include "UI/Common/OrderDetail/TRVOrderDetailRows.h"

// The rows of the Hong Kong, Macau and Taiwan order detail; the overseas
// detail takes all but the ordinary shipment. Captions end in a colon.
class TRVMySendDetailUserCell_HMT : public TRVOrderDetailUserCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailUserCell_HMT"); }
    TRVMySendDetailUserCell_HMT() : TRVOrderDetailUserCell(reuseIdentifier()) {}
};

class TRVMySendDetailDestinatonCell_HMT : public TRVOrderDetailLinesCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailDestinatonCell_HMT"); }
    // The line has no caption of its own here; destTitleLable() gives access to the label for it.
    TRVMySendDetailDestinatonCell_HMT() : TRVOrderDetailLinesCell(reuseIdentifier(), {{"dest", {}}}, 20) {}
    // Found by name: the names looked up here and below begin with the key "dest" from the
    // constructor, so the three must change together.
    ui::Label* destTitleLable() const { return label(QStringLiteral("destNameLabel")); }
    ui::Label* destLable() const { return label(QStringLiteral("destLabel")); }
};

class TRVMySendDetailNormalShipmentCell_HMT : public TRVOrderDetailLinesCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailNormalShipmentCell_HMT"); }
    // The lines stand in the order given. The goods go under the key "good" here, but under
    // "content" in the electronic shipment, although both show the same caption.
    TRVMySendDetailNormalShipmentCell_HMT()
        : TRVOrderDetailLinesCell(reuseIdentifier(), {{"good", TRVLocalizedString("所寄物品")},
                                                      {"totalValue", TRVLocalizedString("快件价值")},
                                                      {"weight", TRVLocalizedString("快件重量")},
                                                      {"memo", TRVLocalizedString("备注")}})
    {
    }
};

class TRVMySendDetailElecShipmentCell_HMT : public TRVOrderDetailLinesCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailElecShipmentCell_HMT"); }
    // Weight and memo keep the keys and captions of the ordinary shipment but come first here, so
    // reach lines by key and not by position.
    TRVMySendDetailElecShipmentCell_HMT()
        : TRVOrderDetailLinesCell(reuseIdentifier(), {{"weight", TRVLocalizedString("快件重量")},
                                                      {"memo", TRVLocalizedString("备注")},
                                                      {"content", TRVLocalizedString("所寄物品")},
                                                      {"contentNum", TRVLocalizedString("物品数量")},
                                                      {"securePrice", TRVLocalizedString("保价金额")}})
    {
    }
};

class TRVMySendDetailOrderCell_HMT : public TRVOrderDetailLinesCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailOrderCell_HMT"); }
    // The date and time line is given an empty caption, so it has none of the wording that the two
    // lines above it get.
    TRVMySendDetailOrderCell_HMT()
        : TRVOrderDetailLinesCell(reuseIdentifier(), {{"orderNum", TRVLocalizedString("订单号")},
                                                      {"orderStatus", TRVLocalizedString("订单状态")},
                                                      {"orderDatetime", {}}})
    {
    }
};

// A single line still goes through the lines cell, so its labels are found by key as in the other
// rows.
class TRVMySendDetailWaybillCell_HMT : public TRVOrderDetailLinesCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendDetailWaybillCell_HMT"); }
    TRVMySendDetailWaybillCell_HMT()
        : TRVOrderDetailLinesCell(reuseIdentifier(), {{"waybillNum", TRVLocalizedString("运单号")}})
    {
    }
};

// The row cells by the rows of the detail's table, for both regions' details.
namespace TRVMySendDetailCells_HMT {
QString reuseIdentifier(TRVOrderDetailRows::Row row);
ui::TableViewCell* make(TRVOrderDetailRows::Row row);
} // namespace TRVMySendDetailCells_HMT
