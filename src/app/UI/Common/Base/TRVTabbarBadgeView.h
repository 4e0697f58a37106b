#pragma once

#include "core/Image.h"

#include <QWidget>

// The number badge of a tab: its picture stretched to the number's width,
// the number in white. It takes no touches, so a tap reaches the tab beneath.
class TRVTabbarBadgeView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int BadgeHeight = 27;

    explicit TRVTabbarBadgeView(const QRect& frame, QWidget* parent = nullptr);

    int badgeValue() const { return m_badgeValue; }
    void setBadge(int value);
    // The width the badge draws for its number: text width + 20, at least 27.
    int badgeWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textWidth() const;

    ui::Image m_backgroundImage;
    int m_badgeValue = 0;
};
