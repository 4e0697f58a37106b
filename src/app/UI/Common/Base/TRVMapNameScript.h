#pragma once

namespace ui {
class MapView;
}

// Has a map write its places' names in the script of the region's screens: simplified on the
// mainland, traditional in Hong Kong, Macau and Taiwan, English overseas.
void TRVWriteMapNamesInRegionScript(ui::MapView* map);
