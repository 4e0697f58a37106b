#pragma once

#include "UI/Mainland/Send/SendCell/TRVSendCellBase.h"

#include <functional>
#include <optional>

// The rows of orders that have no waybill yet, and of cancelled orders.

// A courier pick-up order the member may hasten, cancel, or both. With only
// hastening allowed, the cancel button's place serves for hastening.
class TRVSendUnSignedOrderCell : public TRVSendCellBase
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendUnSignedOrderCell"); }
    static constexpr int Height = 167;
    // What the order waits for, or its latest route step.
    static QString stepShown(const Item& record);
    TRVSendUnSignedOrderCell();

    void setServerTime(const std::optional<QString>& serverTime) { m_serverTime = serverTime; }
    void setHastenHandle(std::function<void()> handle) { m_hastenHandle = std::move(handle); }
    void setCancelHandle(std::function<void()> handle) { m_cancelHandle = std::move(handle); }
    void updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) override;

    ui::Button* hastenButton() const { return m_hastenButton; }
    ui::Button* cancelButton() const { return m_cancelButton; }
    void hastenButtonDown();
    void cancelButtonDown();

protected:
    void layoutCard(int width, int growth) override;

private:
    std::optional<QString> m_serverTime;
    std::function<void()> m_hastenHandle;
    std::function<void()> m_cancelHandle;
    QWidget* m_bottomView = nullptr;
    ui::Button* m_hastenButton = nullptr;
    ui::Button* m_cancelButton = nullptr;
};

// A courier pick-up order that offers neither.
class TRVSendUnSignedOrderWithoutOpCell : public TRVSendCellBase
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendUnSignedOrderWithoutOpCell"); }
    static constexpr int Height = 131;
    static QString stepShown(const Item& record) { return TRVSendUnSignedOrderCell::stepShown(record); }
    TRVSendUnSignedOrderWithoutOpCell();
    void updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) override;
};

// An order whose waybill a self-service terminal prints.
class TRVSendUnSignedPrintCell : public TRVSendCellBase
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendUnSignedPrintCell"); }
    static constexpr int Height = 167;
    static QString stepShown(const Item& record);
    TRVSendUnSignedPrintCell();
    void updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) override;
    ui::Button* printButton() const { return m_printButton; }
    void printButtonDown();

protected:
    void layoutCard(int width, int growth) override;

private:
    ui::Button* m_printButton = nullptr;
};

// A cancelled terminal-print order.
class TRVSendUnSignedPrintWithoutOpCell : public TRVSendCellBase
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendUnSignedPrintWithoutOpCell"); }
    static constexpr int Height = 131;
    static QString stepShown(const Item& record);
    TRVSendUnSignedPrintWithoutOpCell();
    void updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) override;
};

// An order handed in at a 邻舍 store, with its print number.
class TRVSendUnSignedLinSheCell : public TRVSendCellBase
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendUnSignedLinSheCell"); }
    static constexpr int Height = 156;
    static QString stepShown(const Item& record);
    TRVSendUnSignedLinSheCell();
    void updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) override;
    ui::Label* orderContentLabel() const { return m_orderContentLabel; }

protected:
    void layoutCard(int width, int growth) override;

private:
    ui::Label* m_orderLabel = nullptr;
    ui::Label* m_orderContentLabel = nullptr;
};

// A cancelled order: its route on the title's line, when it was placed and
// when cancelled. Two long places take a smaller size, or wrap and grow the row.
class TRVSendCanceledCell : public TRVSendCellBase
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendCanceledPrintCell"); }
    // The row's height while its route stands on one line.
    static constexpr int Height = 80;
    // The row's height for `record` in a list `width` wide.
    static int rowHeight(const TRVSendWaybillOrderSummaryItemOutputUIData& record, int width);
    TRVSendCanceledCell();
    void updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) override;
    ui::Label* orderedDateLabel() const { return m_orderedDateLabel; }
    ui::Label* canceledDateLabel() const { return m_canceledDateLabel; }

protected:
    // Its route's lines grow the row, not a step: it has none.
    void layoutCard(int width, int growth) override;

private:

    ui::Label* m_orderedLabel = nullptr;
    ui::Label* m_orderedDateLabel = nullptr;
    ui::Label* m_canceledLabel = nullptr;
    ui::Label* m_canceledDateLabel = nullptr;
};
