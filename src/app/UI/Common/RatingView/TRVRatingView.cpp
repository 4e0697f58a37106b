/*
 * Lays out the stars and turns mouse events into ratings. A press or a move asks TRVRatingRules
 * for a raw rating and passes it to refreshRating(), which redraws the stars, stores the rating
 * cut to the step and tells the delegate. The stored rating is in turn what the next move is
 * measured against.
 */
#include "UI/Common/RatingView/TRVRatingView.h"

#include "UI/Common/RatingView/TRVRatingRules.h"
#include "UI/Common/RatingView/TRVStarView.h"

#include <QMouseEvent>

#include <cmath>

TRVRatingView::TRVRatingView(const QRect& frame, QWidget* parent) : ui::View(frame, parent)
{
    setObjectName(QStringLiteral("TRVRatingView"));
}

TRVRatingView::TRVRatingView(const QRect& frame, int amount, double percentage, const QString& deselectedImage,
                             const QString& selectedImage, TRVRatingViewDelegate* delegate, QWidget* parent)
    : TRVRatingView(frame, parent)
{
    setAmount(amount, percentage, deselectedImage, selectedImage, delegate);
}

void TRVRatingView::setAmount(int amount, double percentage, const QString& deselectedImage,
                              const QString& selectedImage, TRVRatingViewDelegate* delegate)
{
    // The distance from one star to the next, with 2 pixels left free at both ends. A view 204
    // wide with 5 stars gives 40, so the stars start at 2, 42, 82 and so on, each 36 wide.
    m_ratingWidth = amount > 0 ? (width() - 4.0) / amount : 0;
    m_ratingHeight = height() - 4.0;
    m_percentage = TRVRatingRules::normalisedStep(percentage, amount);
    const ui::Image deselected = ui::Image::named(deselectedImage);
    const ui::Image selected = ui::Image::named(selectedImage);
    for (int i = 0; i < amount; ++i) {
        const QRect frame(static_cast<int>(std::round(m_ratingWidth * i + 2)), 2,
                          static_cast<int>(std::round(m_ratingWidth - 4)), height() - 4);
        auto* star = new TRVStarView(frame, deselected, selected, this);
        star->show();
        m_viewAry.append(star);
    }
    m_selectedImage = selected;
    m_delegate = delegate;
    // The row starts at 0 without a call to the delegate.
    m_lastRating = 0;
}

void TRVRatingView::refreshRating(double rating)
{
    const auto fill = TRVRatingRules::fill(rating, static_cast<int>(m_viewAry.size()), m_percentage);
    for (qsizetype i = 0; i < m_viewAry.size(); ++i)
        m_viewAry.at(i)->refreshForegoundWithPercentage(fill.percents.value(i));
    // Stored before the delegate is called, so rating() already gives the new value there. The
    // call is made on each refresh, even when the rating stays the same.
    m_lastRating = fill.rating;
    if (m_delegate)
        m_delegate->ratingChanged(m_lastRating);
}

void TRVRatingView::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from the parent widget and makes Qt send the moves and the
    // release here too.
    event->accept();
    refreshRating(TRVRatingRules::ratingForTouchBegan(event->position().x(), m_ratingWidth));
}

void TRVRatingView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (const auto rating = TRVRatingRules::ratingForTouchMoved(event->position().x(), m_ratingWidth,
                                                                m_lastRating, m_percentage,
                                                                static_cast<int>(m_viewAry.size())))
        refreshRating(*rating);
}

// Nothing is left to settle here: the press and the moves have already set the rating.
void TRVRatingView::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
