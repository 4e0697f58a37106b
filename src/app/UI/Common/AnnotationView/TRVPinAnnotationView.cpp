#include "UI/Common/AnnotationView/TRVPinAnnotationView.h"

#include "controls/Label.h"
#include "core/Font.h"
#include "map/MapView.h"

TRVPinAnnotationView::TRVPinAnnotationView(const ui::MapAnnotationPtr& annotation, const QString& reuseIdentifier,
                                           QWidget* parent)
    : ui::MapPinView(annotation, reuseIdentifier, parent)
{
    setObjectName(QStringLiteral("TRVPinAnnotationView"));
    numLabel()->raise();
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

ui::Label* TRVPinAnnotationView::numLabel()
{
    if (!m_numLabel) {
        m_numLabel = new ui::Label(this);
        m_numLabel->setObjectName(QStringLiteral("numLabel"));
        m_numLabel->setGeometry(0, 0, 0, 0);
        m_numLabel->setTextAlignment(Qt::AlignCenter);
        m_numLabel->setFont(ui::Font::system(14));
        m_numLabel->setTextColor(Qt::white);
        m_numLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_numLabel->show();
    }
    return m_numLabel;
}

void TRVPinAnnotationView::setImage(const ui::Image& image)
{
    ui::MapPinView::setImage(image);
    // The number sits on the pin's head, the top two thirds of the picture.
    numLabel()->setGeometry(0, 0, width(), height() * 2 / 3);
}

void TRVPinAnnotationView::setIndex(int index)
{
    m_index = index;
    numLabel()->setText(QString::number(index));
}
