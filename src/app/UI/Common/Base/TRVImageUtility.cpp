/*
 * Makes a picture stretchable around its centre: 40 by 30 gets caps 19 and 14.
 */
#include "UI/Common/Base/TRVImageUtility.h"

ui::Image TRVImageUtility::imageStretchByName(const QString& name)
{
    const ui::Image image = ui::Image::named(name);
    return image.stretchable(image.size().width() / 2 - 1, image.size().height() / 2 - 1);
}
