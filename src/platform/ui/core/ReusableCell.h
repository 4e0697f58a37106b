#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// What rows of a table and items of a grid share: an identifier under which
// their list keeps them for reuse, and the selected and highlighted states.
class ReusableCell : public QWidget
{
    Q_OBJECT
public:
    explicit ReusableCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr)
        : QWidget(parent), m_reuseIdentifier(reuseIdentifier)
    {
    }

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString& identifier) { m_reuseIdentifier = identifier; }

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false)
    {
        Q_UNUSED(animated);
        m_selected = selected;
        update();
    }
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated = false)
    {
        Q_UNUSED(animated);
        m_highlighted = highlighted;
        update();
    }
    // Called before the list hands the cell out again.
    virtual void prepareForReuse() {}

private:
    QString m_reuseIdentifier;
    bool m_selected = false;
    bool m_highlighted = false;
};

} // namespace ui
