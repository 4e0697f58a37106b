#include "UI/Common/AnnotationView/TRVPinAnnotationView.h"

#include "core/Font.h"
#include "map/MapView.h"

#include <QHash>
#include <QPainter>

TRVPinAnnotationView::TRVPinAnnotationView(const ui::MapAnnotationPtr& annotation, const QString& reuseIdentifier,
                                           QObject* parent)
    : ui::MapPinView(annotation, reuseIdentifier, parent)
{
    setObjectName(QStringLiteral("TRVPinAnnotationView"));
}

TRVPinAnnotationView* TRVPinAnnotationView::withCallout(ui::MapView* map,
                                                        const ui::MapAnnotationPtr& annotation,
                                                        const QString& reuseIdentifier,
                                                        const ui::Image& image)
{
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
    m_numberText = QString::number(index);
    update();
}

void TRVPinAnnotationView::paint(QPainter& painter) const
{
    ui::MapPinView::paint(painter);
    if (m_numberText.isEmpty())
        return;
    const QRect head = numberRect();
    painter.drawImage(head.topLeft(), numberPicture(m_numberText, head.size(), painter.device()->devicePixelRatioF()));
}

// Every map numbers its pins from 1 on pins of one picture: each number is
// laid out and drawn once, and every paint of every pin only places it.
QImage TRVPinAnnotationView::numberPicture(const QString& text, const QSize& size, qreal pixelRatio)
{
    static QHash<QString, QImage> kept;
    const QString key = text + QLatin1Char('/') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height()) + QLatin1Char('@') + QString::number(pixelRatio);
    if (const auto it = kept.constFind(key); it != kept.cend())
        return *it;
    QImage picture(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(ui::Font::system(14));
        painter.setPen(numberColor());
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    }
    if (kept.size() >= 256)
        kept.clear();
    kept.insert(key, picture);
    return picture;
}
