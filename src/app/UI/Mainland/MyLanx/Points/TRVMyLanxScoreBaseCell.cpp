/*
 * Draws one points change as two lines: description and signed points above, waybill and date
 * below. The constructor makes the labels, updateWithData() fills them through the two static text
 * builders, and layoutSubviews() places them by the current width. An absent text in the item is
 * shown as an empty one.
 */
#include "UI/Mainland/MyLanx/Points/TRVMyLanxScoreBaseCell.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVColors.h"

#include "controls/Label.h"
#include "core/Font.h"

TRVMyLanxScoreBaseCell::TRVMyLanxScoreBaseCell()
    : ui::TableViewCell(Style::Default, reuseIdentifier())
{
    setSelectionStyle(SelectionStyle::None);
    auto label = [this](const char* name, int size) {
        auto* made = new ui::Label(contentView());
        made->setObjectName(QString::fromLatin1(name));
        made->setFont(ui::Font::system(size));
        return made;
    };
    m_typeLabel = label("typeLabel", 15);
    m_contentLabel = label("contentLabel", 12);
    m_contentLabel->setTextColor(QColor(109, 109, 114));
    m_scoreLabel = label("scoreLabel", 17);
    m_scoreLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dateLabel = label("dateLabel", 12);
    m_dateLabel->setTextColor(QColor(190, 190, 190));
    m_dateLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString TRVMyLanxScoreBaseCell::contentText(const TRVPointDetailItemOutputUIData& item)
{
    // An absent number becomes an empty one here, so the single isEmpty() test covers both.
    const QString waybill = item.waybillID().value_or(QString());
    if (waybill.isEmpty() || item.sourceType() != QStringLiteral("ODR"))
        return QString();
    return TRVLocalizedString("运单") + QStringLiteral(": ") + waybill;
}

QString TRVMyLanxScoreBaseCell::scoreText(const TRVPointDetailItemOutputUIData& item)
{
    // The sign comes from the type alone and the points are joined on as text: "20" reads "+20"
    // for "ADD" and "-20" for any other type.
    const bool added = item.pointType() == QStringLiteral("ADD");
    return (added ? QStringLiteral("+") : QStringLiteral("-")) + item.point().value_or(QString());
}

// Writes all four texts and the colour each time, so a reused cell keeps nothing of its last
// entry. The colour repeats the "ADD" test of scoreText(); change both together.
void TRVMyLanxScoreBaseCell::updateWithData(const TRVPointDetailItemOutputUIData& item)
{
    m_typeLabel->setText(item.desc().value_or(QString()));
    m_contentLabel->setText(contentText(item));
    m_dateLabel->setText(item.createTime().value_or(QString()));
    m_scoreLabel->setText(scoreText(item));
    m_scoreLabel->setTextColor(item.pointType() == QStringLiteral("ADD") ? TRVColors::kRed : QColor(Qt::black));
}

void TRVMyLanxScoreBaseCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // m_dateLabel is made last, so once it is set the other three exist too.
    if (!m_dateLabel)
        return;
    const int w = width();
    m_typeLabel->setGeometry(15, 8, w - 130, 20);
    m_contentLabel->setGeometry(15, 30, w - 130, 18);
    // Points and date end at the same edge: w - 125 + 110 and w - 165 + 150 are both w - 15,
    // matching the left margin.
    m_scoreLabel->setGeometry(w - 125, 6, 110, 22);
    m_dateLabel->setGeometry(w - 165, 30, 150, 18);
}
