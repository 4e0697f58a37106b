#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// An on/off switch, 51 by 31 points; a touch flips it and reports the new value.
class Switch : public QWidget
{
    Q_OBJECT
public:
    explicit Switch(QWidget* parent = nullptr);

    bool isOn() const { return m_on; }
    // From code: no report.
    void setOn(bool on, bool animated = false);

Q_SIGNALS:
    void valueChanged(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_on = false;
    QColor m_onTint = QColor(76, 217, 100);
};

} // namespace ui
