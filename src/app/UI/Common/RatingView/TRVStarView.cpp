/*
 * Draws one star as two pictures laid over each other, of which only the upper one changes. Each
 * refresh cuts a strip from the left of the full selected picture, so a star can grow again after
 * it has shrunk. The percent is clamped first and then turned into whole pixels.
 */
#include "UI/Common/RatingView/TRVStarView.h"

#include "UI/Common/RatingView/TRVRatingRules.h"

#include "controls/ImageView.h"

#include <algorithm>
#include <cmath>

TRVStarView::TRVStarView(const QRect& frame, const ui::Image& backgroundImage, const ui::Image& foregroundImage,
                         QWidget* parent)
    : QWidget(parent), m_backgroundImage(backgroundImage), m_foregroundImage(foregroundImage)
{
    setObjectName(QStringLiteral("TRVStarView"));
    setGeometry(frame);
    // Both pictures keep the selected picture's own size: they are not scaled to the star.
    const QRect pictureFrame(QPoint(0, 0), foregroundImage.size());
    m_backgroundView = new ui::ImageView(backgroundImage, this);
    m_backgroundView->setGeometry(pictureFrame);
    // Created after the background view, since Qt puts later siblings on top; it stays hidden
    // until the first refresh.
    m_foregroundView = new ui::ImageView(foregroundImage, this);
    m_foregroundView->setContentMode(ui::ImageView::ContentMode::TopLeft);
    m_foregroundView->setGeometry(pictureFrame);
    m_foregroundView->hide();
    // The stars take no touches of their own: the row reads them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRVStarView::refreshForegoundWithPercentage(double percentage)
{
    m_percentage = TRVRatingRules::clampedPercent(percentage);
    // Part pixels are dropped: 50 percent of a picture 25 wide uncovers 12.
    const int cutWidth = static_cast<int>(
        std::trunc(TRVRatingRules::cutWidth(m_percentage, m_backgroundImage.size().width())));
    const int cutHeight = m_foregroundImage.size().height();
    // The width is checked too, as a small percent can come to no pixel at all: 1 percent of 48 is
    // 0.48, cut to 0.
    if (m_percentage >= TRVRatingRules::Epsilon && cutWidth > 0 && !m_foregroundImage.isNull())
        m_foregroundView->setImage(ui::Image(m_foregroundImage.image().copy(0, 0, cutWidth, cutHeight)));
    else
        m_foregroundView->setImage(ui::Image());
    m_foregroundView->setGeometry(0, 0, std::max(cutWidth, 0), cutHeight);
    m_foregroundView->show();
}
