#pragma once

#include "map/MapAnnotationView.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace ui {
class Image;
class MapView;
} // namespace ui

// A map pin with a number written on its head (the service-point maps number their pins).
// The pin draws its number itself, into the map's painter: a map of many points
// makes no widget for them.
class TRVPinAnnotationView : public ui::MapPinView
{
    Q_OBJECT
public:
    TRVPinAnnotationView(const ui::MapAnnotationPtr& annotation, const QString& reuseIdentifier,
                         QObject* parent = nullptr);

    // The pin for `annotation` on `map`: one the map keeps for reuse under
    // `reuseIdentifier`, or a new one; showing `image`, with a callout whose
    // accessory is on its right.
    static TRVPinAnnotationView* withCallout(ui::MapView* map, const ui::MapAnnotationPtr& annotation,
                                             const QString& reuseIdentifier, const ui::Image& image);

    int index() const { return m_index; }
    void setIndex(int index);
    // The number written on the pin ("" until an index is given), where it is
    // centred (the head: the top two thirds of the picture) and in what colour.
    QString numberText() const { return m_numberText; }
    QRect numberRect() const { return numberRect(size()); }
    static QRect numberRect(const QSize& size) { return QRect(0, 0, size.width(), size.height() * 2 / 3); }
    static QColor numberColor() { return Qt::white; }

    void paint(QPainter& painter) const override;
    // The pin's picture with its number, kept for every pin of that look and number.
    QImage picture(qreal pixelRatio) const override;
    // The number, as the picture draws it on the head.
    QList<ui::PaintedText> texts() const override;

private:
    // The pin's picture with its number on the head (or the number alone over a
    // null picture), drawn at that pixel ratio.
    static QImage pinPicture(const ui::Image& image, const QString& number, const QSize& size, qreal pixelRatio);
    // The number laid out on the head of a pin of that size: clipped to the
    // head, so that a number wider than it shows cut, as it is.
    static ui::PaintedText numberLaidOut(const QString& number, const QSize& size);

    QString m_numberText;
    int m_index = 0;
};
