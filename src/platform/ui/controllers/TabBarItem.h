#pragma once

#include "core/Image.h"

#include <QObject>
#include <QString>

namespace ui {

// A screen's entry in a tab bar: title, pictures and a badge text (none when empty).
class TabBarItem : public QObject
{
    Q_OBJECT
public:
    explicit TabBarItem(QObject* parent = nullptr) : QObject(parent) {}

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    Image image() const { return m_image; }
    void setImage(const Image& image);
    Image selectedImage() const { return m_selectedImage; }
    QString badgeValue() const { return m_badge; }
    void setBadgeValue(const QString& badge);

Q_SIGNALS:
    void changed();

private:
    QString m_title;
    Image m_image;
    Image m_selectedImage;
    QString m_badge;
};

} // namespace ui
