/*
 * Derives the barcode file and its image from the stored numbers on each call; a failed conversion
 * gives empty bytes.
 */
#include "DataController/Waybill/DataModel/UI/TRVWaybillBarcodeOutputUIData.h"

#include "DataController/Waybill/TRVWaybillPicture.h"

QByteArray TRVWaybillBarcodeOutputUIData::fileBytes() const
{
    return TRVWaybillPicture::bytesFromNumbers(m_fileContent).value_or(QByteArray());
}

QImage TRVWaybillBarcodeOutputUIData::picture() const
{
    return TRVWaybillPicture::decodeNumbers(m_fileContent);
}
