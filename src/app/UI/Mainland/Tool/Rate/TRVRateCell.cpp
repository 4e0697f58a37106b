/*
 * Lays out the rows of the rate tool and its chooser, each 320 by 52, from two small factories for
 * labels and text fields. The constructors set the fixed texts, frames and colours; the view
 * controllers fill in currencies, amounts and dates later through the getters. Left edges start at
 * 15 and the right column ends at 305, which leaves the same margin of 15 on both sides.
 */
#include "UI/Mainland/Tool/Rate/TRVRateCell.h"

#include "Common/TRVLocalizedString.h"

#include "UI/Common/Base/TRVColors.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "text/TextField.h"

namespace {
const QColor kNoteGrey(150, 150, 150);

ui::Label* rateLabel(QWidget* parent, const char* name, const QRect& frame, int size, const QColor& colour = Qt::black)
{
    // The parent widget owns the label and deletes it with itself, so the cells keep plain
    // pointers.
    auto* l = new ui::Label(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(ui::Font::system(size));
    l->setTextColor(colour);
    l->setGeometry(frame);
    return l;
}

ui::TextField* field(QWidget* parent, const char* name, const QRect& frame)
{
    auto* f = new ui::TextField(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFont(ui::Font::system(18));
    f->setGeometry(frame);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return f;
}
} // namespace

TRVRateCell::TRVRateCell(const QString& reuseIdentifier) : ui::SwipeCell(Style::Default, reuseIdentifier)
{
    resize(320, 52);
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    m_currencyCodeLbl = rateLabel(content, "currencyCodeLbl", QRect(15, 6, 150, 22), 16);
    m_currencyLbl = rateLabel(content, "currencyLbl", QRect(15, 6, 150, 22), 16);
    m_currencyLbl->hide(); // the name travels with the row; the label above shows it with its code
    // The name above ends at 6 + 22 = 28 and this note runs from 29 to 45, so both lines fit into
    // the row's 52.
    m_noteLbl = rateLabel(content, "noteLbl", QRect(15, 29, 150, 16), 11, kNoteGrey);
    m_noteLbl->setText(TRVLocalizedString("右滑切换货币类型"));
    m_numberTF = field(content, "numberTF", QRect(165, 8, 140, 36));
}

TRVRateDateCell::TRVRateDateCell(const QString& reuseIdentifier) : ui::TableViewCell(Style::Default, reuseIdentifier)
{
    resize(320, 52);
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    m_titleLbl = rateLabel(content, "titleLbl", QRect(15, 6, 150, 22), 16);
    m_titleLbl->setText(TRVLocalizedString("兑换时间"));
    m_noteLbl = rateLabel(content, "noteLbl", QRect(15, 29, 150, 16), 11, kNoteGrey);
    m_noteLbl->setText(TRVLocalizedString("点击切换兑换时间"));
    m_dateTF = field(content, "dateTF", QRect(165, 8, 140, 36));
    // The date is not typed: the controller writes it from the picker, and the disabled field
    // takes no input of its own.
    m_dateTF->setEnabled(false);
    // Replaces the size 18 that field() sets for amounts, as a date is the longer text in the same
    // width of 140.
    m_dateTF->setFont(ui::Font::system(16));
}

TRVCurrencyCell::TRVCurrencyCell(const QString& reuseIdentifier) : ui::TableViewCell(Style::Default, reuseIdentifier)
{
    resize(320, 52);
    QWidget* content = contentView();
    m_currencyLbl = rateLabel(content, "currencyLbl", QRect(15, 15, 200, 22), 16);
    // Nothing is hidden here; the chooser decides the visibility for each row it fills.
    m_markLbl = rateLabel(content, "markLbl", QRect(220, 15, 85, 22), 13, TRVColors::kRed);
    m_markLbl->setText(TRVLocalizedString("当前选择"));
    m_markLbl->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
