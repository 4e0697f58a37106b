#pragma once

#include "core/Layer.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <optional>

class QTextDocument;

namespace ui {

// A text, centred vertically in its bounds as on the phone: one line cut with
// an ellipsis by default, or wrapped over a number of lines (0: as many as it
// takes). A rich text (HTML) shows coloured runs.
class Label : public QWidget
{
    Q_OBJECT
public:
    enum class LineBreak { TruncateTail, TruncateHead, TruncateMiddle, WordWrap, CharWrap, Clip };

    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);
    // A label in `font` from the start: a default font set first and this one
    // after would each be resolved and handed to the label anew.
    Label(const QFont& font, QWidget* parent);

    QString text() const { return m_text; }
    void setText(const QString& text);
    // Shows `html` instead of the plain text (cleared by setText).
    void setRichText(const QString& html);
    bool isRichText() const { return m_rich; }
    QColor textColor() const { return m_color; }
    void setTextColor(const QColor& color);
    void setHighlighted(bool highlighted);
    Qt::Alignment textAlignment() const { return m_alignment; }
    void setTextAlignment(Qt::Alignment alignment);
    int numberOfLines() const { return m_lines; }
    void setNumberOfLines(int lines);
    void setLineBreak(LineBreak mode);

    const Layer& layer() const { return m_layer; }
    void setBackgroundColor(const QColor& color);
    void setCornerRadius(qreal radius);
    void setBorder(qreal width, const QColor& color);

    // The size the text needs within `bounds` (a width of 0 or less: unbounded).
    QSize sizeThatFits(QSize bounds = QSize()) const;
    void sizeToFit();
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return m_lines != 1; }
    int heightForWidth(int width) const override;
    // The lines of plain text as drawn at the label's width (an ellipsis
    // where cut); none for a rich text.
    QStringList shownLines() const;
    // Lays the rich text out in `document` as the label draws it (its font
    // and colour, its width and alignment, no margin) and answers where the
    // document's top stands in the label, which centres it.
    qreal layOutRichText(QTextDocument& document) const;

Q_SIGNALS:
    // The text was set to another (a row lays its labels out again).
    void textChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lines of plain text laid out in `width`, cut and elided to the line limit.
    QStringList layoutLines(qreal width) const;

    QString m_text;
    bool m_rich = false;
    QColor m_color = Qt::black;
    QColor m_highlightedColor;
    bool m_highlighted = false;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_lines = 1;
    LineBreak m_break = LineBreak::TruncateTail;
    Layer m_layer;
    // The lines last drawn and the width they were laid out in.
    std::optional<QStringList> m_drawnLines;
    int m_drawnWidth = -1;
};

} // namespace ui
