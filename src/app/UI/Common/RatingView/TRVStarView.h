#pragma once

#include "core/Image.h"

#include <QWidget>

namespace ui {
class ImageView;
}

// One star of a rating row: the deselected picture, and over it the selected
// picture cut to a width, so that a star fills from 0 to 100 percent.
class TRVStarView : public QWidget
{
    Q_OBJECT
public:
    TRVStarView(const QRect& frame, const ui::Image& backgroundImage, const ui::Image& foregroundImage,
                QWidget* parent = nullptr);

    void refreshForegoundWithPercentage(double percentage);
    double percentage() const { return m_percentage; }

    ui::ImageView* backgroundView() const { return m_backgroundView; }
    ui::ImageView* foregroundView() const { return m_foregroundView; }

private:
    ui::Image m_backgroundImage;
    ui::Image m_foregroundImage;
    ui::ImageView* m_backgroundView = nullptr;
    ui::ImageView* m_foregroundView = nullptr;
    double m_percentage = 0;
};
