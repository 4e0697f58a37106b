#include "UI/Common/OrderDetail/TRVMySendDetailCells.h"

#include "Persistence/TRVRegionWritingStyle.h"
#include "Common/TRVLocalizedString.h"

#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Label.h"
#include "core/Font.h"

namespace {

// Between a value and the figures at the end of its line.
constexpr int kTrailerGap = 8;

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
        connect(value, &ui::Label::textChanged, this, [this] { layoutSubviews(); });
        m_labels.insert(name + QStringLiteral("NameLabel"), caption);
        m_labels.insert(name + QStringLiteral("Label"), value);
        m_lines.append(name);
    }
}

void TRVMySendDetailCell::setCaption(const QString& name, const QString& caption)
{
    if (ui::Label* label = m_labels.value(name + QStringLiteral("NameLabel"))) {
        label->setText(TRVCaptionText(caption));
        layoutSubviews();
    }
}

ui::Label* TRVMySendDetailCell::addTrailer(const QString& name)
{
    auto* trailer = new ui::Label(contentView());
    trailer->setFont(ui::Font::system(14));
    trailer->setTextColor(QColor(60, 60, 60));
    trailer->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(trailer, &ui::Label::textChanged, this, [this] { layoutSubviews(); });
    m_trailers.insert(name, trailer);
    return trailer;
}

void TRVMySendDetailCell::setLineHidden(const QString& name, bool hidden)
{
    if (hidden)
        m_hidden.insert(name);
    else
        m_hidden.remove(name);
    layoutSubviews();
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
        if (ui::Label* trailer = m_trailers.value(name)) {
            const TRVGrowingText::Number figures =
                TRVGrowingText::number(trailer->text(), 14, 0, valueWidth / 2);
            trailer->setFont(figures.font);
            trailer->setGeometry(width - 15 - figures.width, y, figures.width, m_lineHeight);
            if (figures.width > 0)
                valueWidth = qMax(0, valueWidth - figures.width - kTrailerGap);
        }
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
    m_phoneLabel = addTrailer(QStringLiteral("nick"));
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
