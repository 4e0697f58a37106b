#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QByteArray>
#include <QImage>
#include <QVariantList>

// A waybill's barcode picture: the file's bytes as the server sent them, one
// number per byte, empty when it sent none. A success always carries a
// picture that picture() can show: an answer without one is a failure.
class TRVWaybillBarcodeOutputUIData : public TRVOutputUIData
{
public:
    const QVariantList& fileContent() const { return m_fileContent; }
    void setFileContent(const QVariantList& content) { m_fileContent = content; }

    // The file: the low eight bits of each number; empty when a number is not whole.
    QByteArray fileBytes() const;
    // The decoded picture; null when the bytes hold none.
    QImage picture() const;

private:
    QVariantList m_fileContent;
};
