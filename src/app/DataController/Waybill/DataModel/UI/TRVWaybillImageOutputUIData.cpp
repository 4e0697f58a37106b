/*
 * Derives the signature file and its image from the stored numbers on each call.
 */
#include "DataController/Waybill/DataModel/UI/TRVWaybillImageOutputUIData.h"

#include "DataController/Waybill/TRVWaybillPicture.h"

QByteArray TRVWaybillImageOutputUIData::fileBytes() const
{
    // Signed and unsigned numbers give the same byte: -1 and 255 both become 0xFF.
    return TRVWaybillPicture::bytesFromNumbers(m_fileContent).value_or(QByteArray());
}

QImage TRVWaybillImageOutputUIData::picture() const
{
    return TRVWaybillPicture::decodeNumbers(m_fileContent);
}
