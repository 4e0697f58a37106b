#pragma once

#include "UI/Mainland/Send/SendCell/TRVSendCellBase.h"

// The rows of sent waybills: the number, the member's memo (tapped, the memo
// editor), the route and the latest step.
class TRVSendWaybillCell : public TRVSendCellBase
{
    Q_OBJECT
public:
    ui::Label* waybillNumLabel() const { return m_waybillNumLabel; }
    ui::ImageView* penImageView() const { return m_penImageView; }
    // Shows the memo and takes no touches; the memo area over it opens the editor.
    ui::Button* commentsButton() const { return m_commentsButton; }
    ui::Button* memoArea() const { return m_memoArea; }
    void buttonTouchDown();
    void showNothing() override;

protected:
    TRVSendWaybillCell(const QString& reuseIdentifier, int height, qreal numberFontSize,
                       qreal stepFontSize = StepFontSize);
    void showMemoLine(const TRVSendWaybillOrderSummaryItemOutputUIData& record);
    void layoutCard(int width, int growth) override;

private:
    ui::Label* m_waybillNumLabel = nullptr;
    ui::ImageView* m_penImageView = nullptr;
    ui::Button* m_commentsButton = nullptr;
    ui::Button* m_memoArea = nullptr;
};

// A waybill not yet delivered.
class TRVSendUnSignedCell : public TRVSendWaybillCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendUnSignedCell"); }
    static constexpr int Height = 131;
    static constexpr qreal StepFontSize = 15;
    // The latest step, or "暂无数据" before the first.
    static QString stepShown(const Item& record);
    TRVSendUnSignedCell();
    void updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) override;
};

// A delivered waybill; its goods button shows only once the photos are uploaded.
class TRVSendSignedCell : public TRVSendWaybillCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendSignedCell"); }
    static constexpr int Height = 131;
    static QString stepShown(const Item& record);
    TRVSendSignedCell();
    void updateWithData(const TRVSendWaybillOrderSummaryItemOutputUIData& record) override;
};
