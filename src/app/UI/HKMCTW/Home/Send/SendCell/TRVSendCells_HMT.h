#pragma once

#include "table/TableViewCell.h"

#include <functional>

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// A row of the regional sent list: the number and the memo button (the
// member's memo, or "添加备注"), which runs the list's block; the undelivered
// row adds the route and the latest step with its time.
class TRVSendCellBase_HMT : public ui::TableViewCell
{
    Q_OBJECT
public:
    ui::Label* waybillNumLabel() const { return m_waybillNumLabel; }
    ui::Button* commentsButton() const { return m_commentsButton; }
    void setMemo(const QString& memo);
    void setMemoBlock(std::function<void()> block) { m_memoBlock = std::move(block); }

protected:
    explicit TRVSendCellBase_HMT(const QString& reuseIdentifier);
    void placeMemo(int width, int top);
    void willTransitionToState(States state) override;
    void didTransitionToState(States state) override;

    QWidget* m_mainView = nullptr;
    ui::ImageView* m_penImageView = nullptr;

private:
    ui::Label* m_waybillNumLabel = nullptr;
    ui::Button* m_commentsButton = nullptr;
    std::function<void()> m_memoBlock;
};

class TRVSendUnSignedCell_HMT : public TRVSendCellBase_HMT
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendUnSignedCell_HMT"); }
    static constexpr int RowHeight = 117;
    // The height of a row `width` wide whose route runs from `from` to `to`
    // and whose latest step is `step`: the places and the step wrap between
    // their words and the row grows for them.
    static int rowHeight(const QString& step, const QString& from, const QString& to, int width);

    TRVSendUnSignedCell_HMT();

    ui::Label* leftAddLabel() const { return m_leftAddLabel; }
    ui::Label* rightAddLabel() const { return m_rightAddLabel; }
    ui::Label* statusLabel() const { return m_statusLabel; }
    ui::Label* datetimeLabel() const { return m_datetimeLabel; }

protected:
    void layoutSubviews() override;

private:
    ui::Label* m_leftAddLabel = nullptr;
    ui::ImageView* m_arrowImageView = nullptr;
    ui::Label* m_rightAddLabel = nullptr;
    ui::ImageView* m_routeImageView = nullptr;
    ui::Label* m_statusLabel = nullptr;
    ui::Label* m_datetimeLabel = nullptr;
};

class TRVSendSignedCell_HMT : public TRVSendCellBase_HMT
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("SendSignedCell_HMT"); }
    static constexpr int RowHeight = 49;

    TRVSendSignedCell_HMT();

protected:
    void layoutSubviews() override;

private:
    QWidget* m_line = nullptr;
};
