#pragma once

#include <QString>

class TRVBaseViewController;

// The screens the order form and its result screen open that belong to other
// parts of the application (the tools, the print code, the order details), kept
// apart so that the form's own sources include none of their headers.
namespace TRVFillOrderCompanions {

TRVBaseViewController* makeFreightScreen();
TRVBaseViewController* makeRangeScreen();
TRVBaseViewController* makeForbiddenScreen();
TRVBaseViewController* makePrintQRCodeScreen(const QString& orderID);
// The order details of the region type (0 mainland, 1 Hong Kong/Macau/Taiwan, 2 overseas).
TRVBaseViewController* makeSendDetailScreen(int regionType, const QString& orderID);
TRVBaseViewController* makeSendListScreen();

} // namespace TRVFillOrderCompanions
