#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QString>

#include <optional>

// The member's share page, which the web page screen opens when it was given no URL.
class TRVLanxShareOutputUIData : public TRVOutputUIData
{
public:
    const std::optional<QString>& url() const { return m_url; }
    void setUrl(std::optional<QString> url) { m_url = std::move(url); }

private:
    std::optional<QString> m_url;
};
