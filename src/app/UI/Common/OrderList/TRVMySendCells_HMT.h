#pragma once

#include "table/TableViewCell.h"

#include <functional>

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The rows of the regional order lists (Hong Kong, Macau and Taiwan, and
// overseas). The list fills the labels; a status code set on a cell picks
// its picture, text, colour and tip from the cell's own status table.

// A card with a framed view, the status picture and text, and caption and
// value lines; both kinds of rows share it.
class TRVMySendCard_HMT : public ui::TableViewCell
{
    Q_OBJECT
public:
    QWidget* mainView() const { return m_mainView; }
    ui::ImageView* orderStatusImageView() const { return m_orderStatusImageView; }
    ui::Label* statusLabel() const { return m_statusLabel; }
    ui::Label* orderNameLabel() const { return m_orderNameLabel; }
    ui::Label* orderNumLabel() const { return m_orderNumLabel; }
    // The code last set; the empty text until one is.
    QString orderStatus() const { return m_orderStatus; }
    // Sets one of the card's captions; the line is laid out anew for its width.
    void setCaption(ui::Label* caption, const QString& text);

protected:
    explicit TRVMySendCard_HMT(const QString& reuseIdentifier);
    ui::Label* addLabel(const QString& name, int size, const QColor& colour);
    // A nil or empty code changes nothing; else the table's row for its number.
    bool storeStatus(const QString& code);
    void applyStatus(int code, bool historyTable);

    QWidget* m_mainView = nullptr;
    ui::ImageView* m_orderStatusImageView = nullptr;
    ui::Label* m_statusLabel = nullptr;
    ui::Label* m_tipLabel = nullptr; // none on a history row
    ui::Label* m_orderNameLabel = nullptr;
    ui::Label* m_orderNumLabel = nullptr;
    QString m_orderStatus;
};

// An unfinished order with its cancel (left) and remind (right) buttons.
class TRVMySendBaseCell_HMT : public TRVMySendCard_HMT
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendBaseCell_HMT"); }
    TRVMySendBaseCell_HMT();

    ui::Label* orderDatetimeNameLabel() const { return m_orderDatetimeNameLabel; }
    ui::Label* orderDatetimeLabel() const { return m_orderDatetimeLabel; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    ui::Button* leftButton() const { return m_leftButton; }
    ui::Button* rightButton() const { return m_rightButton; }

    void setOrderStatus(const QString& code);
    bool isCancel() const { return m_isCancel; }
    // A cancelled order shows neither button.
    void setIsCancel(bool cancelled);
    bool isRemain() const { return m_isRemain; }
    // "已催促" once hastened, else "催促快件".
    void setIsRemain(bool reminded);
    void setCancelBlock(std::function<void(bool)> block) { m_cancelBlock = std::move(block); }
    void setRemindBlock(std::function<void(bool)> block) { m_remindBlock = std::move(block); }
    void leftButtonTouched();
    void rightButtonTouched();

protected:
    void layoutSubviews() override;

private:
    ui::Label* m_orderDatetimeNameLabel = nullptr;
    ui::Label* m_orderDatetimeLabel = nullptr;
    ui::Button* m_leftButton = nullptr;
    ui::Button* m_rightButton = nullptr;
    bool m_isCancel = false;
    bool m_isRemain = false;
    std::function<void(bool)> m_cancelBlock;
    std::function<void(bool)> m_remindBlock;
};

// A finished order, or an unfinished one that takes no action: its times
// and its waybill, whose button opens the waybill's detail.
class TRVMySendHistoryCell_HMT : public TRVMySendCard_HMT
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MySendHistoryCell_HMT"); }
    TRVMySendHistoryCell_HMT();

    ui::Label* orderDateTimeNameLabel() const { return m_orderDateTimeNameLabel; }
    ui::Label* orderDateTimeLabel() const { return m_orderDateTimeLabel; }
    QWidget* cancelDateView() const { return m_cancelDateView; }
    ui::Label* cancelDateTimeNameLabel() const { return m_cancelDateTimeNameLabel; }
    ui::Label* cancelDateTimeLabel() const { return m_cancelDateTimeLabel; }
    QWidget* waybillView() const { return m_waybillView; }
    ui::Label* waybillNameLabel() const { return m_waybillNameLabel; }
    ui::Label* waybillNumLabel() const { return m_waybillNumLabel; }
    ui::Button* waybillButton() const { return m_waybillButton; }

    void setOrderStatus(const QString& code);
    void setShowWaybillDetailBlock(std::function<void()> block) { m_showWaybillDetailBlock = std::move(block); }
    void waybillButtonTouched();

protected:
    void layoutSubviews() override;

private:
    ui::Label* m_orderDateTimeNameLabel = nullptr;
    ui::Label* m_orderDateTimeLabel = nullptr;
    QWidget* m_cancelDateView = nullptr;
    ui::Label* m_cancelDateTimeNameLabel = nullptr;
    ui::Label* m_cancelDateTimeLabel = nullptr;
    QWidget* m_waybillView = nullptr;
    ui::Label* m_waybillNameLabel = nullptr;
    ui::Label* m_waybillNumLabel = nullptr;
    ui::Button* m_waybillButton = nullptr;
    std::function<void()> m_showWaybillDetailBlock;
};
