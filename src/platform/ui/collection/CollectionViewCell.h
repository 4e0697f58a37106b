#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace ui {

// An item of a grid; its views go in `contentView()`.
class CollectionViewCell : public QWidget
{
    Q_OBJECT
public:
    explicit CollectionViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    void setReuseIdentifier(const QString& identifier) { m_reuseIdentifier = identifier; }
    QWidget* contentView() const { return m_contentView; }
    void setBackgroundColor(const QColor& color);
    // Shown behind the content while selected (none by default).
    void setSelectedBackgroundColor(const QColor& color);

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);
    virtual void prepareForReuse() {}

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_reuseIdentifier;
    QWidget* m_contentView = nullptr;
    QColor m_background = Qt::transparent;
    QColor m_selectedBackground = Qt::transparent;
    bool m_selected = false;
    bool m_highlighted = false;
};

} // namespace ui
