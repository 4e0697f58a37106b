#include "UI/Mainland/MyLanx/Card/TRVMyCardCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVGrowingText.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"

namespace {

const QColor kNameText(109, 109, 114);
const QColor kValueText(41, 47, 60);
const QColor kLine(220, 220, 220);
constexpr int kNameWidth = 80;
constexpr int kLineHeight = 20;
constexpr int kValueSize = 15;

ui::Label* label(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* made = new ui::Label(parent);
    made->setObjectName(name);
    made->setTextColor(colour);
    made->setFont(ui::Font::system(kValueSize));
    return made;
}

QString named(const QString& title) { return QStringLiteral("%@:").replace(QStringLiteral("%@"), title); }

} // namespace

TRVMyCardCell::TRVMyCardCell(QWidget* parent)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier(), parent)
{
    QWidget* content = contentView();
    m_cardNameLabel = label(content, QStringLiteral("cardNameLabel"), kNameText);
    m_cardNameLabel->setText(named(TRVLocalizedString("月结卡号")));
    m_cardLabel = label(content, QStringLiteral("cardLabel"), kValueText);
    m_memoNameLabel = label(content, QStringLiteral("memoNameLabel"), kNameText);
    m_memoNameLabel->setText(named(TRVLocalizedString("备注")));
    m_memoLabel = label(content, QStringLiteral("memoLabel"), kValueText);
    m_memoLabel->setNumberOfLines(0);
    // The list fills the labels after the row was laid out.
    for (ui::Label* value : {m_cardLabel, m_memoLabel})
        connect(value, &ui::Label::textChanged, this, &TRVMyCardCell::layoutSubviews);
    // The hairline between the number and the memo.
    auto* line = new ui::View(content);
    line->setObjectName(QStringLiteral("line"));
    m_lines << line;
    for (QWidget* each : std::as_const(m_lines))
        static_cast<ui::View*>(each)->setBackgroundColor(kLine);
    content->setAutoFillBackground(true);
    setIsDefault(false);
}

void TRVMyCardCell::setIsDefault(bool isDefault)
{
    m_isDefault = isDefault;
    QWidget* content = contentView();
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, isDefault ? defaultBackgroundColor() : QColor(Qt::white));
    content->setPalette(palette);
}

// The number and the memo each on a line of their own, centred in the
// list's row; a memo longer than its line wraps between its words and the row
// grows below it, the number keeping its place. A number is one word: a
// smaller size down to the floor where it is wider than its line.
TRVMyCardCell::Frames TRVMyCardCell::framesFor(const QString& cardNumber, const QString& memo, int width, int height)
{
    Frames frames;
    const int valueLeft = 15 + kNameWidth;
    const int valueWidth = width - valueLeft - 15;
    const int top = qMax(0, (height - 2 * kLineHeight) / 2);
    frames.cardFont = ui::Font::systemFitting(kValueSize, cardNumber, valueWidth);
    frames.card = QRect(valueLeft, top, valueWidth, kLineHeight);
    frames.memo = QRect(valueLeft, top + kLineHeight, valueWidth,
                        TRVGrowingText::height(memo, ui::Font::system(kValueSize), valueWidth, kLineHeight));
    return frames;
}

int TRVMyCardCell::heightFor(const QString& cardNumber, const QString& memo, int width, int least)
{
    const Frames frames = framesFor(cardNumber, memo, width, least);
    return qMax(least, frames.memo.bottom() + 1 + frames.card.top());
}

void TRVMyCardCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    const int height = contentView()->height() > 0 ? contentView()->height() : 50;
    // A grown row keeps the number and the hairline where the list's own
    // height puts them.
    const int rowHeight = qMin(height, 2 * kLineHeight + 10);
    const Frames frames = framesFor(m_cardLabel->text(), m_memoLabel->text(), width, rowHeight);
    m_cardNameLabel->setGeometry(15, frames.card.top(), kNameWidth, kLineHeight);
    m_cardLabel->setFont(frames.cardFont);
    m_cardLabel->setGeometry(frames.card);
    m_memoNameLabel->setGeometry(15, frames.memo.top(), kNameWidth, kLineHeight);
    m_memoLabel->setGeometry(frames.memo);
    m_lines.first()->setGeometry(frames.card.left(), frames.memo.top(), frames.card.width(), 1);
}
