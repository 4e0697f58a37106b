#include "UI/Common/OrderDetail/TRVMySendDetailCells.h"

#include "Persistence/TRVRegionWritingStyle.h"
#include "Common/TRVLocalizedString.h"

#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/Screen.h"

namespace {
// The design's telephone: 14 points in a frame 130 wide at the line's right end.
constexpr int kNumberSize = 14;
constexpr int kNumberWidth = 130;
// The value beside it keeps at least this much of the line.
constexpr int kValueMinWidth = 80;
} // namespace

TRVMySendDetailCell::TRVMySendDetailCell(const QString& reuseIdentifier, const QList<Line>& lines)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    for (const Line& line : lines) {
        const QString name = QString::fromLatin1(line.name);
        auto* caption = new ui::Label(contentView());
        caption->setFont(ui::Font::system(14));
        caption->setTextColor(QColor(118, 118, 118));
        if (!line.caption.isEmpty())
            caption->setText(TRVCaptionText(line.caption));
        auto* value = new ui::Label(contentView());
        value->setFont(ui::Font::system(14));
        value->setTextColor(QColor(60, 60, 60));
        value->setNumberOfLines(0);
        // A value of more lines or fewer moves the lines under it.
        connect(value, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
        m_labels.insert(name + QStringLiteral("NameLabel"), caption);
        m_labels.insert(name + QStringLiteral("Label"), value);
        m_lines.append(name);
    }
}

void TRVMySendDetailCell::setCaption(const QString& name, const QString& caption)
{
    if (ui::Label* label = m_labels.value(name + QStringLiteral("NameLabel"))) {
        label->setText(TRVCaptionText(caption));
        setNeedsLayout();
    }
}

ui::Label* TRVMySendDetailCell::addNumberBeside(const QString& name)
{
    m_number = new ui::Label(contentView());
    m_number->setObjectName(QStringLiteral("phoneLabel"));
    m_number->setFont(ui::Font::system(kNumberSize));
    m_number->setTextColor(QColor(60, 60, 60));
    m_number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_numberLine = name;
    connect(m_number, &ui::Label::textChanged, this, [this] { setNeedsLayout(); });
    return m_number;
}

void TRVMySendDetailCell::setLineHidden(const QString& name, bool hidden)
{
    if (hidden)
        m_hidden.insert(name);
    else
        m_hidden.remove(name);
    setNeedsLayout();
}

// A number is one word: it takes the room its figures need (at least the
// design's), leaving the value beside it at least its least width and its
// widest word, and a smaller size down to the floor where that room is still
// too narrow. The value ends two clearances before the first figure.
int TRVMySendDetailCell::placeNumber(const ui::Label* value, int left, int right, int y)
{
    const int least = TRVGrowingText::nameLeast(value->text(), value->font(), kValueMinWidth, (right - left) / 2);
    const int room = right - left - least - 2 * ui::Screen::textClearance;
    const TRVGrowingText::Number number = TRVGrowingText::number(m_number->text(), kNumberSize, kNumberWidth, room);
    m_number->setFont(number.font);
    m_number->setGeometry(right - number.width, y, number.width, m_lineHeight);
    return right - qMin(number.width, number.advance) - 2 * ui::Screen::textClearance - left;
}

void TRVMySendDetailCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    int y = 8;
    m_growth = 0;
    for (const QString& name : m_lines) {
        ui::Label* caption = m_labels.value(name + QStringLiteral("NameLabel"));
        ui::Label* value = m_labels.value(name + QStringLiteral("Label"));
        const bool hidden = m_hidden.contains(name);
        caption->setVisible(!hidden);
        value->setVisible(!hidden);
        if (hidden)
            continue;
        // A caption longer than the column (the English ones) keeps its whole
        // text, and its value follows it.
        const int captionWidth = qMax(m_captionWidth, caption->sizeHint().width());
        int valueWidth = qMax(0, width - 30 - captionWidth);
        if (name == m_numberLine && m_number)
            valueWidth = placeNumber(value, 15 + captionWidth, width - 15, y);
        const int height = TRVGrowingText::height(value->text(), value->font(), valueWidth, m_lineHeight);
        caption->setGeometry(15, y, captionWidth, m_lineHeight);
        value->setGeometry(15 + captionWidth, y, valueWidth, height);
        y += height;
        m_growth += height - m_lineHeight;
    }
}

// The person's name comes after a caption the screen sets ("寄件人" or "收件人");
// telephone and address have none.
TRVMySendDetailUserCell::TRVMySendDetailUserCell()
    : TRVMySendDetailCell(reuseIdentifier(), {{"nick", {}}, {"address", {}}})
{
    // The telephone shares the name's line, at its right.
    m_phoneLabel = addNumberBeside(QStringLiteral("nick"));
    m_phoneLabel->setObjectName(QString());
    setLineHeight(24);
}

TRVMySendDetailNormalShipmentCell::TRVMySendDetailNormalShipmentCell()
    : TRVMySendDetailCell(reuseIdentifier(),
                          {{"weight", TRVLocalizedString("快件重量")}, {"paymentType", TRVLocalizedString("付款方式")}, {"memo", TRVLocalizedString("备注")}})
{
}

TRVMySendDetailElecShipmentCell::TRVMySendDetailElecShipmentCell()
    : TRVMySendDetailCell(reuseIdentifier(), {{"weight", TRVLocalizedString("快件重量")},
                                              {"paymentType", TRVLocalizedString("付款方式")},
                                              {"monthCardNumber", TRVLocalizedString("月结卡号")},
                                              {"memo", TRVLocalizedString("备注")},
                                              {"content", TRVLocalizedString("所寄物品")},
                                              {"contentNum", TRVLocalizedString("物品数量")},
                                              {"securePrice", TRVLocalizedString("保价金额")}})
{
}

TRVMySendDetailOrderCell::TRVMySendDetailOrderCell()
    : TRVMySendDetailCell(reuseIdentifier(),
                          {{"orderNum", TRVLocalizedString("订单号")}, {"orderStatus", TRVLocalizedString("订单状态")}, {"orderDatetime", {}}})
{
}

TRVMySendDetailWaybillCell::TRVMySendDetailWaybillCell()
    : TRVMySendDetailCell(reuseIdentifier(), {{"waybillNum", TRVLocalizedString("运单号")}})
{
}
