#pragma once

#include "core/Image.h"
#include "core/Layer.h"

#include <QAbstractButton>
#include <QHash>
#include <QMargins>
#include <QRectF>

namespace ui {

// A button with a title, a picture and a background picture per state.
// `pressed()` is the touch-down event, `clicked()` the touch-up inside it.
// A value missing for a state falls back to the normal state's.
class Button : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Type { Custom, System };
    enum class State { Normal, Highlighted, Disabled, Selected };
    enum class Alignment { Center, Left, Right };

    explicit Button(QWidget* parent = nullptr);
    explicit Button(Type type, QWidget* parent = nullptr);

    Type type() const { return m_type; }

    void setTitle(const QString& title, State state = State::Normal);
    QString title(State state = State::Normal) const;
    QString currentTitle() const;
    void setTitleColor(const QColor& color, State state = State::Normal);
    QColor titleColor(State state = State::Normal) const;
    void setImage(const Image& image, State state = State::Normal);
    Image image(State state = State::Normal) const;
    void setBackgroundImage(const Image& image, State state = State::Normal);
    Image backgroundImage(State state = State::Normal) const;

    void setTitleInsets(const QMargins& insets);
    void setImageInsets(const QMargins& insets);
    void setContentInsets(const QMargins& insets);
    void setContentAlignment(Alignment alignment);
    // Custom buttons darken their pictures while pressed unless told otherwise.
    void setAdjustsImageWhenHighlighted(bool adjusts);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return isDown(); }
    State currentState() const;

    const Layer& layer() const { return m_layer; }
    void setBackgroundColor(const QColor& color);
    void setCornerRadius(qreal radius);
    void setBorder(qreal width, const QColor& color);

    // The size that shows the whole title and picture (or the background picture).
    QSize sizeThatFits() const;
    void sizeToFit();
    QSize sizeHint() const override;

    // Where the current state's picture and title are drawn, in the button's
    // coordinates (empty when there is none); the title's box is as high as
    // the content and as wide as the title, cut to the content's width.
    QRectF imageRect() const;
    QRectF titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The content's left edge and the title's width, as the alignment puts them.
    struct ContentLine
    {
        qreal left = 0;
        qreal titleWidth = 0;
        qreal imageWidth = 0;
    };
    ContentLine contentLine() const;

    template <typename T>
    T lookup(const QHash<State, T>& values, State state) const;

    Type m_type = Type::Custom;
    QHash<State, QString> m_titles;
    QHash<State, QColor> m_titleColors;
    QHash<State, Image> m_images;
    QHash<State, Image> m_backgrounds;
    QMargins m_titleInsets;
    QMargins m_imageInsets;
    QMargins m_contentInsets;
    Alignment m_alignment = Alignment::Center;
    bool m_adjustsImage = true;
    bool m_selected = false;
    Layer m_layer;
};

} // namespace ui
