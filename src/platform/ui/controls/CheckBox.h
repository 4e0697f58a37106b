#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A box with a tick and a text beside it; a touch on either flips it and reports the state.
class CheckBox : public QWidget
{
    Q_OBJECT
public:
    enum class Style { Square, Circle };

    explicit CheckBox(const QString& text = {}, QWidget* parent = nullptr);

    bool isChecked() const { return m_checked; }
    // From code: no report.
    void setChecked(bool checked);
    QString text() const { return m_text; }
    void setText(const QString& text);
    void setStyle(Style style);
    void setTintColor(const QColor& color);
    void setTextColor(const QColor& color);

Q_SIGNALS:
    void stateChanged(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_checked = false;
    QString m_text;
    Style m_style = Style::Square;
    QColor m_tint = QColor(235, 29, 33);
    QColor m_textColor = QColor(109, 109, 114);
};

} // namespace ui
