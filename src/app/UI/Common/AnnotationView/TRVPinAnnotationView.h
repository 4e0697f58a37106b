#pragma once

#include "map/MapAnnotationView.h"

namespace ui {
class Label;
}

// A map pin with a number written on its head (the service-point maps number their pins).
class TRVPinAnnotationView : public ui::MapPinView
{
    Q_OBJECT
public:
    TRVPinAnnotationView(const ui::MapAnnotationPtr& annotation, const QString& reuseIdentifier,
                         QWidget* parent = nullptr);

    void setImage(const ui::Image& image) override;
    int index() const { return m_index; }
    void setIndex(int index);
    ui::Label* numLabel();

private:
    ui::Label* m_numLabel = nullptr;
    int m_index = 0;
};
