/*
 * Keeps one loader for the barcode library in the process and sends the public functions through
 * it, so they share its paths and loaded state.
 */
#include "camera/BarcodeEngine.h"

#include "ModuleLoader.h"

#include <QLoggingCategory>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcBarcode, "trelvo.barcode")

OnDemandEngine<BarcodeEngine>& barcodes()
{
    // Built when barcodes() is first called, by whichever public function comes first.
    static OnDemandEngine<BarcodeEngine> instance(
        {"TRELVO_BARCODE_LIBRARY", QStringLiteral(TRV_BARCODE_FILE_NAME), QStringLiteral(TRV_BARCODE_LIBRARY),
         BarcodeEngineFactoryName, lcBarcode(), "no barcode library found; codes are neither read nor drawn"});
    return instance;
}

} // namespace

BarcodeEngine* barcodeEngine() { return barcodes().engine(); }

bool barcodeEngineLoaded() { return barcodes().isLoaded(); }

void setBarcodeLibraryPaths(const QStringList& paths) { barcodes().setPaths(paths); }

} // namespace platform
