/*
 * Decodes the stored Base64 text anew on each call, so a caller that draws often should keep the
 * image.
 */
#include "DataController/Waybill/DataModel/UI/TRVSelfTerminalsPrintDetailOutputUIData.h"

#include "DataController/Waybill/TRVWaybillPicture.h"

QImage TRVSelfTerminalsPrintDetailOutputUIData::picture() const
{
    return m_fileContent ? TRVWaybillPicture::decodeBase64(*m_fileContent) : QImage();
}
