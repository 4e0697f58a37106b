#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

namespace {
constexpr int PointX = 20;
constexpr int PointSide = 12;
constexpr int TextX = 44;
} // namespace

TRVSearchWaybillDetailBaseCell::TRVSearchWaybillDetailBaseCell(QWidget* parent)
    : ui::TableViewCell(ui::TableViewCell::Style::Default, reuseIdentifier(), parent)
{
    setSelectionStyle(SelectionStyle::None);
    m_line = new QWidget(contentView());
    m_line->setAutoFillBackground(true);
    QPalette palette = m_line->palette();
    palette.setColor(QPalette::Window, QColor(220, 220, 220));
    m_line->setPalette(palette);
    m_routeImageView = new ui::ImageView(contentView());
    m_routeLabel = new ui::Label(contentView());
    m_routeLabel->setFont(ui::Font::system(14));
    m_routeLabel->setNumberOfLines(2);
    m_datetimeLabel = new ui::Label(contentView());
    m_datetimeLabel->setFont(ui::Font::system(12));
}

void TRVSearchWaybillDetailBaseCell::updateWithDictionary(const QVariantMap& dictionary)
{
    if (dictionary.isEmpty())
        return;
    const bool isNew = dictionary.value(QStringLiteral("isNew")).toBool();
    const QColor colour = isNew ? QColor(6, 163, 48) : QColor(190, 190, 190);
    m_routeImageView->setImage(
        ui::Image::named(isNew ? QStringLiteral("route_point_current") : QStringLiteral("route_point_before")));
    m_routeLabel->setTextColor(colour);
    m_datetimeLabel->setTextColor(colour);
    layoutSubviews();
    m_lineTop = isNew ? m_routeImageView->y() + m_routeImageView->height() / 2 : 0;
    m_routeLabel->setText(dictionary.value(QStringLiteral("status")).toString());
    m_datetimeLabel->setText(dictionary.value(QStringLiteral("datetime")).toString());
    layoutSubviews();
}

void TRVSearchWaybillDetailBaseCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    const int height = contentView()->height() > 0 ? contentView()->height() : 60;
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    m_routeImageView->setGeometry(PointX - PointSide / 2, 10, PointSide, PointSide);
    m_line->setGeometry(PointX, m_lineTop, 1, qMax(0, height - m_lineTop));
    m_line->lower();
    m_routeLabel->setGeometry(TextX, 4, width - TextX - 10, 34);
    m_datetimeLabel->setGeometry(TextX, 38, width - TextX - 10, 16);
}
