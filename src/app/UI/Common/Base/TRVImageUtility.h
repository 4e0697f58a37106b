#pragma once

#include "core/Image.h"

#include <QString>

// Pictures made to stretch in their middle.
class TRVImageUtility
{
public:
    TRVImageUtility() = delete;

    // The named picture, stretchable with the caps (width / 2) - 1 and
    // (height / 2) - 1: only its middle stretches. A null image when there is none.
    static ui::Image imageStretchByName(const QString& name);
};
