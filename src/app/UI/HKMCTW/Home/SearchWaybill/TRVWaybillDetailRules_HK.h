#pragma once

#include <QString>

#include <optional>

// What the Hong Kong member detail shows of the pickup reservation and the
// signature picture.
namespace TRVWaybillDetailRules_HK {

// The reservation text for reserve statuses "0" and "1": the server's lines
// with its last "<br>" dropped and the others turned into line feeds. None
// when such a status brings no text (the page keeps what it shows); "" for
// any other status (the text area closes).
std::optional<QString> reservationText(const std::optional<QString>& reserveStatus,
                                       const std::optional<QString>& reserveSeekInfo);

// The signature row is open only for a waybill whose picture exists ("Y").
bool hasSignaturePicture(const std::optional<QString>& wqsImageTag);

} // namespace TRVWaybillDetailRules_HK
