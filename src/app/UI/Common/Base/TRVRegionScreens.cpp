/*
 * Keeps one process-wide table of screen makers, built on first use.
 */
#include "UI/Common/Base/TRVRegionScreens.h"

TRVRegionScreens& TRVRegionScreens::makers()
{
    static TRVRegionScreens makers;
    return makers;
}
