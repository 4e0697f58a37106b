/*
 * Draws one step of a route and tells a list beforehand how high that step's row must be.
 * rowHeight and layoutSubviews both take the extra height from stepGrowth, with one font, one text
 * width and one line limit, so the measured row and the drawn one agree. updateWithDictionary
 * fills a row and lays it out twice, because the start of the route line depends on where the
 * point stands.
 */
#include "UI/Common/WaybillRoute/TRVSearchWaybillDetailBaseCell.h"

#include "UI/Common/Base/TRVGrowingText.h"
#include "UI/Common/WaybillRoute/TRVWaybillRouteRules.h"

#include "controls/ImageView.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/Image.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {
constexpr int PointX = 20;
constexpr int PointSide = 12;
constexpr int TextX = 44;
constexpr int TextRight = 10;
constexpr qreal StepFontSize = 14;
// A row of a step of two lines at the most.
constexpr int RowHeight = 60;
// From y 4 the step's 34 end at 38, where the time begins; its 16 end at 54, inside the row's 60.
// Growth moves all of these down together.
constexpr int StepHeight = 34;


// A step takes two lines of the row: what it takes beyond them, wrapped
// between its words, the row grows by.
int stepGrowth(const QString& step, int width)
{
    const QFont font = ui::Font::system(StepFontSize);
    // Two lines are measured from the font itself, not taken from StepHeight; the same value is
    // handed to the measuring and subtracted again, so only the excess is left.
    const int twoLines = qCeil(QFontMetricsF(font).height() * 2);
    return TRVGrowingText::height(step, font, width - TextX - TextRight, twoLines, TRVWaybillRouteRules::RouteStepMaxLines) -
           twoLines;
}
} // namespace

int TRVSearchWaybillDetailBaseCell::rowHeight(const QString& step, int width)
{
    return RowHeight + stepGrowth(step, width);
}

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
    m_routeLabel->setFont(ui::Font::system(StepFontSize));
    m_routeLabel->setNumberOfLines(TRVWaybillRouteRules::RouteStepMaxLines);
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
    // The first pass places the point, whose frame the next line reads: the newest step's line
    // starts at 10 + 12 / 2 = 16, an older one's at 0.
    layoutSubviews();
    m_lineTop = isNew ? m_routeImageView->y() + m_routeImageView->height() / 2 : 0;
    m_routeLabel->setText(dictionary.value(QStringLiteral("status")).toString());
    m_datetimeLabel->setText(dictionary.value(QStringLiteral("datetime")).toString());
    // The second pass is needed for the new line start and the new text, since the growth is
    // measured from what the label holds.
    layoutSubviews();
}

void TRVSearchWaybillDetailBaseCell::layoutSubviews()
{
    ui::TableViewCell::layoutSubviews();
    // A cell that has no size yet is laid out as a row of 60 by 320.
    const int height = contentView()->height() > 0 ? contentView()->height() : RowHeight;
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    const int growth = stepGrowth(m_routeLabel->text(), width);
    // Taking half the side off centres the point on the route line: it spans 14 to 26 around x 20.
    m_routeImageView->setGeometry(PointX - PointSide / 2, 10, PointSide, PointSide);
    m_line->setGeometry(PointX, m_lineTop, 1, qMax(0, height - m_lineTop));
    m_line->lower();
    m_routeLabel->setGeometry(TextX, 4, width - TextX - TextRight, StepHeight + growth);
    m_datetimeLabel->setGeometry(TextX, 38 + growth, width - TextX - TextRight, 16);
}
