#pragma once

#include "text/TextView.h"

#include <QColor>
#include <QPointer>

#include "controls/Label.h"

// The typing view of the goods message: a grey placeholder while it is empty
// (fading in and out over 0.25 s), and text set from code reported to the
// delegate as a change, so that the editor mirrors and counts it like typing.
class TRVPlaceholderTextView : public ui::TextView
{
    Q_OBJECT
public:
    static constexpr int PlaceholderTag = 999;
    static constexpr int FadeMs = 250;

    explicit TRVPlaceholderTextView(QWidget* parent = nullptr);

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder);
    QColor placeholderColor() const { return m_placeholderColor; }
    // Taken when the placeholder label is made.
    void setPlaceholderColor(const QColor& color) { m_placeholderColor = color; }
    ui::Label* placeHolderLabel() const { return m_label; }
    // How high the view must be, at `width`, to show the whole placeholder above
    // a line kept clear at its bottom (where an editor puts its counter).
    int placeholderHeight(int width) const;
    // The placeholder label's opacity, 0 to 1.
    qreal placeholderAlpha() const { return m_alpha; }

    void setFont(const QFont& font);
    // Sets the text and tells the delegate, as typing would.
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void makeLabel();
    void updatePlaceholder();
    void applyAlpha(qreal alpha);

    QString m_placeholder;
    QColor m_placeholderColor = QColor(170, 170, 170);
    QPointer<ui::Label> m_label;
    qreal m_alpha = 0;
    quint64 m_fade = 0;
};
