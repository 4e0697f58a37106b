#pragma once

#include <QString>

class TRVBaseViewController;

// The screens the order form and its result screen open that other parts of
// the application build (the tools, the print code, the order details). Each
// answers a new screen, or nullptr while that screen is not part of the build.
namespace TRVFillOrderCompanions {

TRVBaseViewController* makeFreightScreen();
TRVBaseViewController* makeRangeScreen();
TRVBaseViewController* makeForbiddenScreen();
TRVBaseViewController* makePrintQRCodeScreen(const QString& orderID);
// The order details of the region type (0 mainland, 1 Hong Kong/Macau/Taiwan, 2 overseas).
TRVBaseViewController* makeSendDetailScreen(int regionType, const QString& orderID);
TRVBaseViewController* makeSendListScreen();

} // namespace TRVFillOrderCompanions
