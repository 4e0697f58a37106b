#pragma once

#include <QColor>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace ui {

// A row of segments, one selected; a touch on another segment selects it and reports it.
class SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int NoSegment = -1;

    explicit SegmentedControl(const QStringList& titles = {}, QWidget* parent = nullptr);

    QStringList titles() const { return m_titles; }
    int numberOfSegments() const { return int(m_titles.size()); }
    void setTitle(const QString& title, int segment);
    int selectedIndex() const { return m_selected; }
    // From code: no report.
    void setSelectedIndex(int index);
    void setSegmentEnabled(int segment, bool enabled);
    bool isSegmentEnabled(int segment) const { return !m_disabled.contains(segment); }
    void setTintColor(const QColor& color);
    QColor tintColor() const { return m_tint; }
    void setBackgroundColor(const QColor& color);
    QRect segmentRect(int segment) const;
    // Segments as wide as their titles ask, sharing what is left alike, rather
    // than of one width: a long title beside short ones keeps its size.
    void setWidthsByContent(bool byContent);
    bool widthsByContent() const { return m_byContent; }

Q_SIGNALS:
    void valueChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawSegments(QPainter& painter) const;
    int segmentAt(QPoint pos) const;

    QStringList m_titles;
    int m_selected = NoSegment;
    int m_pressed = NoSegment;
    QSet<int> m_disabled;
    QColor m_tint = QColor(0, 122, 255);
    QColor m_background = Qt::transparent;
    bool m_byContent = false;
};

} // namespace ui
