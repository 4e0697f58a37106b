#pragma once

// Hands every region's makers to the shared engines (`TRVRegionScreens`). The
// application does it as it starts; doing it again changes nothing.
void TRVRegisterRegionScreens();
