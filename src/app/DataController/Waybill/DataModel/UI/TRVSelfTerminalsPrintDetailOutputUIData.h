#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QImage>
#include <QString>

#include <optional>

// What a self-service terminal prints for an order: the order's waybill
// number and the picture as Base64 text. A success always carries a picture
// that picture() can show: an answer without one is a failure.
class TRVSelfTerminalsPrintDetailOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& waybillID() const { return m_waybillID; }
    void setWaybillID(std::optional<QString> value) { m_waybillID = std::move(value); }
    const std::optional<QString>& fileContent() const { return m_fileContent; }
    void setFileContent(std::optional<QString> value) { m_fileContent = std::move(value); }

    // The decoded picture; null when there is none or the text is not Base64.
    QImage picture() const;

private:
    std::optional<QString> m_waybillID;
    std::optional<QString> m_fileContent;
};
