#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVariantList>

#include <optional>

// A waybill's signature picture: the file's name and its bytes as the server
// sent them, one number per byte (signed or unsigned), empty when it sent none.
// A success always carries a picture that picture() can show: an answer
// without one is a failure.
class TRVWaybillImageOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& fileName() const { return m_fileName; }
    void setFileName(std::optional<QString> name) { m_fileName = std::move(name); }
    const QVariantList& fileContent() const { return m_fileContent; }
    void setFileContent(const QVariantList& content) { m_fileContent = content; }

    // The file: the low eight bits of each number; empty when a number is not whole.
    QByteArray fileBytes() const;
    // The decoded picture; null when the bytes hold none.
    QImage picture() const;

private:
    std::optional<QString> m_fileName;
    QVariantList m_fileContent;
};
