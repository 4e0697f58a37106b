#pragma once

#include "DataController/Privilege/DataModel/UI/TRVPrivilegeCouponsOutputUIData.h"

#include "table/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One coupon: its amount, number, check code, validity and status.
class TRVMyLanxDiscountBaseCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    static QString reuseIdentifier() { return QStringLiteral("MyLanxDiscountBaseCellIdentifier"); }
    TRVMyLanxDiscountBaseCell();

    ui::ImageView* statusImageView() const { return m_statusImageView; }
    ui::Label* moneyLbl() const { return m_moneyLbl; }
    ui::Label* codeNumLabel() const { return m_codeNumLabel; }
    ui::Label* validNumLabel() const { return m_validNumLabel; }
    ui::Label* availableDateLabel() const { return m_availableDateLabel; }
    ui::Label* statusLbl() const { return m_statusLbl; }
    QString statusImageName() const { return m_statusImageName; }
    void updateWithData(const TRVPrivilegeCouponsItemOutputUIData& coupon);

    // "yyyy-MM-dd~yyyy-MM-dd" of two times in milliseconds, cut to whole seconds.
    static QString validityText(const QString& from, const QString& to);
    // "¥ 10.00"; an amount that is not a number reads as 0.
    static QString amountText(const QString& amount);

private:
    QString m_statusImageName;
    ui::ImageView* m_statusImageView = nullptr;
    ui::Label* m_moneyLbl = nullptr;
    ui::Label* m_codeNameLabel = nullptr;
    ui::Label* m_codeNumLabel = nullptr;
    ui::Label* m_validNameLabel = nullptr;
    ui::Label* m_validNumLabel = nullptr;
    ui::Label* m_availableDateNameLabel = nullptr;
    ui::Label* m_availableDateLabel = nullptr;
    ui::Label* m_statusLbl = nullptr;
};
