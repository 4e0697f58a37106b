#pragma once

#include "table/SwipeCell.h"
#include "table/TableViewCell.h"

namespace ui {
class Label;
class TextField;
} // namespace ui

// The rows of the exchange-rate tool and its currency chooser.

// A currency with its amount; a swipe to the right changes the currency.
class TRVRateCell : public ui::SwipeCell
{
    Q_OBJECT
public:
    explicit TRVRateCell(const QString& reuseIdentifier = QStringLiteral("RateCellIdentifier"));
    ui::Label* currencyCodeLbl() const { return m_currencyCodeLbl; }
    ui::Label* currencyLbl() const { return m_currencyLbl; }
    ui::Label* noteLbl() const { return m_noteLbl; }
    ui::TextField* numberTF() const { return m_numberTF; }

private:
    ui::Label* m_currencyCodeLbl = nullptr;
    ui::Label* m_currencyLbl = nullptr;
    ui::Label* m_noteLbl = nullptr;
    ui::TextField* m_numberTF = nullptr;
};

// The date of the rate; a tap shows the date picker.
class TRVRateDateCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    explicit TRVRateDateCell(const QString& reuseIdentifier = QStringLiteral("RateDateCellIdentifier"));
    ui::Label* titleLbl() const { return m_titleLbl; }
    ui::Label* noteLbl() const { return m_noteLbl; }
    ui::TextField* dateTF() const { return m_dateTF; }

private:
    ui::Label* m_titleLbl = nullptr;
    ui::Label* m_noteLbl = nullptr;
    ui::TextField* m_dateTF = nullptr;
};

// A currency of the chooser, marked when it is in use.
class TRVCurrencyCell : public ui::TableViewCell
{
    Q_OBJECT
public:
    explicit TRVCurrencyCell(const QString& reuseIdentifier = QStringLiteral("CurrencyCellIdentifier"));
    ui::Label* currencyLbl() const { return m_currencyLbl; }
    ui::Label* markLbl() const { return m_markLbl; }

private:
    ui::Label* m_currencyLbl = nullptr;
    ui::Label* m_markLbl = nullptr;
};
