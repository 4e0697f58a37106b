/*
 * Draws map pins that carry a number, and takes them from the map's reuse queue when it can.
 * withCallout readies a pin, setIndex numbers it, and painting copies a finished picture that
 * pinPicture keeps in a cache shared by all pins. The painted number and the one texts() reports
 * both come from numberLaidOut, so their layout agrees.
 */
#include "UI/Common/AnnotationView/TRVPinAnnotationView.h"

#include "core/Font.h"
#include "map/MapView.h"

#include <QHash>
#include <QPainter>

TRVPinAnnotationView::TRVPinAnnotationView(const ui::MapAnnotationPtr& annotation, const QString& reuseIdentifier,
                                           QObject* parent)
    : ui::MapPinView(annotation, reuseIdentifier, parent)
{
}

TRVPinAnnotationView* TRVPinAnnotationView::withCallout(ui::MapView* map,
                                                        const ui::MapAnnotationPtr& annotation,
                                                        const QString& reuseIdentifier,
                                                        const ui::Image& image)
{
    // The cast gives null both for an empty queue and for a queued view of another class; either
    // way a new pin is made. The number is left to setIndex.
    auto* pin = qobject_cast<TRVPinAnnotationView*>(map->dequeueReusableAnnotationView(reuseIdentifier));
    if (pin)
        pin->setAnnotation(annotation);
    else
        pin = new TRVPinAnnotationView(annotation, reuseIdentifier);
    pin->setImage(image);
    pin->setRightCalloutAccessory(true);
    pin->setCanShowCallout(true);
    return pin;
}

void TRVPinAnnotationView::setIndex(int index)
{
    m_index = index;
    // Any index, 0 included, gives a non-empty text, so the number is drawn from here on.
    m_numberText = QString::number(index);
    update();
}

void TRVPinAnnotationView::paint(QPainter& painter) const
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    // The picture is null when the pin has no image or a stretchable one; the base class then
    // draws the pin and the number goes over it.
    if (const QImage whole = picture(ratio); !whole.isNull()) {
        painter.drawImage(QPointF(0, 0), whole);
        return;
    }
    ui::MapPinView::paint(painter);
    if (!m_numberText.isEmpty())
        painter.drawImage(QPointF(0, 0), pinPicture(ui::Image(), m_numberText, size(), ratio));
}

QImage TRVPinAnnotationView::picture(qreal pixelRatio) const
{
    if (image().isNull() || image().isStretchable())
        return {};
    return pinPicture(image(), m_numberText, size(), pixelRatio);
}

QList<ui::PaintedText> TRVPinAnnotationView::texts() const
{
    if (m_numberText.isEmpty())
        return {};
    return {numberLaidOut(m_numberText, size())};
}

ui::PaintedText TRVPinAnnotationView::numberLaidOut(const QString& number, const QSize& size)
{
    ui::PaintedText laid = ui::layOutText(number, ui::Font::system(14), numberRect(size), Qt::AlignCenter);
    laid.colour = numberColor();
    // The pin goes under the map's edges with the map, its number with it.
    laid.movesUnderEdges = Qt::Horizontal | Qt::Vertical;
    return laid;
}

namespace {

struct PinPictureKey
{
    qint64 image = 0;
    QString number;
    QSize size;
    qreal ratio = 1;
    bool operator==(const PinPictureKey&) const = default;
};

// Built from the same fields operator== compares, so equal keys hash alike.
size_t qHash(const PinPictureKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.image, key.number, key.size.width(), key.size.height(), key.ratio);
}

} // namespace

// Every map numbers its pins from 1 on pins of one or two pictures: each
// numbered pin is drawn once, already at the screen's pixel ratio, and every
// paint of every pin only copies it into place.
QImage TRVPinAnnotationView::pinPicture(const ui::Image& image, const QString& number, const QSize& size,
                                        qreal pixelRatio)
{
    static QHash<PinPictureKey, QImage> kept;
    // cacheKey changes with the image's contents, so an altered image gets a new entry; 0 stands
    // for no image.
    const PinPictureKey key{image.isNull() ? 0 : image.image().cacheKey(), number, size, pixelRatio};
    if (const auto it = kept.constFind(key); it != kept.cend())
        return *it;
    // A 30 by 40 pin at ratio 2 gets 60 by 80 pixels, yet is still painted in 30 by 40
    // coordinates.
    QImage picture((QSizeF(size) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    {
        // The painter must end before the picture is copied into the cache.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        image.draw(painter, QRect(QPoint(0, 0), size));
        if (!number.isEmpty())
            ui::drawTextLines(painter, numberLaidOut(number, size));
    }
    // The 257th distinct picture empties the cache first; copies already returned stay valid
    // because QImage shares its data by reference count.
    if (kept.size() >= 256)
        kept.clear();
    kept.insert(key, picture);
    return picture;
}
