#include "UI/Mainland/MyLanx/Card/TRVMyCardCell.h"

#include "Common/TRVLocalizedString.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "core/View.h"

namespace {

const QColor kNameText(109, 109, 114);
const QColor kValueText(41, 47, 60);
const QColor kLine(220, 220, 220);
constexpr int kNameWidth = 80;
constexpr int kLineHeight = 20;

ui::Label* label(QWidget* parent, const QString& name, const QColor& colour)
{
    auto* made = new ui::Label(parent);
    made->setObjectName(name);
    made->setTextColor(colour);
    made->setFont(ui::Font::system(15));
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

void TRVMyCardCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    const int height = contentView()->height() > 0 ? contentView()->height() : 50;
    const int top = (height - 2 * kLineHeight) / 2;
    const int valueLeft = 15 + kNameWidth;
    m_cardNameLabel->setGeometry(15, top, kNameWidth, kLineHeight);
    m_cardLabel->setGeometry(valueLeft, top, width - valueLeft - 15, kLineHeight);
    m_memoNameLabel->setGeometry(15, top + kLineHeight, kNameWidth, kLineHeight);
    m_memoLabel->setGeometry(valueLeft, top + kLineHeight, width - valueLeft - 15, kLineHeight);
    m_lines.first()->setGeometry(valueLeft, height / 2, width - valueLeft - 15, 1);
}
