#pragma once

#include <QWidget>

namespace ui {

// The bubble a selected marker shows above itself: the title, the subtitle
// under it and, when asked for, a detail-disclosure mark on the right, which
// takes taps (accessoryTapped).
class MapCalloutBubble : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PointerHeight = 8;

    explicit MapCalloutBubble(QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& subtitle, bool disclosure);
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    bool hasDisclosure() const { return m_disclosure; }
    // Where the disclosure mark is drawn; empty without one.
    QRect disclosureRect() const;

Q_SIGNALS:
    void accessoryTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_title;
    QString m_subtitle;
    bool m_disclosure = false;
    bool m_pressedOnDisclosure = false;
};

} // namespace ui
