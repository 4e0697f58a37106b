/*
 * Declares the star row and the interface through which it reports ratings. setAmount() creates
 * the stars and sets the step; until then the row is empty and its step is 1. Ratings set by code
 * and by touch both go through refreshRating().
 */
#pragma once

#include "core/Delegate.h"
#include "core/Image.h"
#include "core/View.h"

#include <QList>

class TRVStarView;

class TRVRatingViewDelegate
{
public:
    virtual ~TRVRatingViewDelegate() = default;
    // Gets the rating after it was cut to the step, also when code and not the user set it.
    virtual void ratingChanged(double rating) = 0;
};

// A row of stars that shows a rating and lets the user set one by tapping or
// dragging; the rating moves in steps (a step of 0.5 shows half stars).
class TRVRatingView : public ui::View
{
    Q_OBJECT
public:
    explicit TRVRatingView(const QRect& frame, QWidget* parent = nullptr);
    TRVRatingView(const QRect& frame, int amount, double percentage, const QString& deselectedImage,
                  const QString& selectedImage, TRVRatingViewDelegate* delegate, QWidget* parent = nullptr);

    void setAmount(int amount, double percentage, const QString& deselectedImage, const QString& selectedImage,
                   TRVRatingViewDelegate* delegate);
    void refreshRating(double rating);
    double rating() const { return m_lastRating; }

    QList<TRVStarView*> viewAry() const { return m_viewAry; }
    double ratingWidth() const { return m_ratingWidth; }
    double percentage() const { return m_percentage; }
    void setDelegate(TRVRatingViewDelegate* delegate) { m_delegate = delegate; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<TRVStarView*> m_viewAry;
    ui::Image m_selectedImage;
    // The distance between the starts of two stars, not the width of one, which is 4 pixels less.
    double m_ratingWidth = 0;
    double m_ratingHeight = 0;
    // The step of the rating in stars, such as 0.5, not a percentage.
    double m_percentage = 1;
    double m_lastRating = 0;
    ui::Delegate<TRVRatingViewDelegate> m_delegate;
};
