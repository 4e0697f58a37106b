#pragma once

#include "controls/Button.h"

#include <QFont>
#include <QMargins>

namespace ui {
class ImageView;
}

// A button drawn as a speech bubble around a wrapped text (the impression
// tags of the courier rating). It shrinks briefly when touched.
class TRVBubbleButton : public ui::Button
{
    Q_OBJECT
public:
    static constexpr int MirroredTail = 1;

    TRVBubbleButton(const QString& text, const QColor& color, const QColor& highlightColor, int tailDirection,
                    double maxWidth, const QFont& font, double verticalSpace, QWidget* parent = nullptr);

    // The bubble in that colour for the current tail direction (also resets the insets for it).
    ui::Image getImage(const QColor& color);
    void setBackgroundImageColor(const QColor& color, State state);

    QSize textSize() const;
    QSize sizeThatFits(QSize ignored = QSize()) const;
    void sizeToFit();
    void setTitleFont(const QFont& font);

    QFont textFont() const { return m_textFont; }
    double maxWidth() const { return m_maxWidth; }
    int verticalSpace() const { return m_verticalSpace; }
    // The space above and below the text; the next sizeToFit() grows by it.
    void setVerticalSpace(double space) { m_verticalSpace = static_cast<int>(space); }
    int tailDirection() const { return m_tailDirection; }
    QMargins contentInsets() const { return m_contentInsets; }
    ui::ImageView* bubbleImageView() const { return m_bubbleImageView; }
    void setBubbleImageView(ui::ImageView* view);

    // The space inside the bubble around the text, by the side its tail is on.
    static QMargins insetsForTail(int tailDirection);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFont m_textFont;
    double m_maxWidth = 0;
    int m_verticalSpace = 0;
    int m_tailDirection = 0;
    QMargins m_contentInsets;
    ui::ImageView* m_bubbleImageView = nullptr;
};
