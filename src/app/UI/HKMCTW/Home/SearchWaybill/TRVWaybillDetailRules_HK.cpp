/*
 * Stateless rules that turn optional server fields into what the detail page shows.
 */
#include "UI/HKMCTW/Home/SearchWaybill/TRVWaybillDetailRules_HK.h"

namespace TRVWaybillDetailRules_HK {

std::optional<QString> reservationText(const std::optional<QString>& reserveStatus,
                                       const std::optional<QString>& reserveSeekInfo)
{
    // An unset status differs from both values and so gives the empty text too.
    if (reserveStatus != QStringLiteral("0") && reserveStatus != QStringLiteral("1"))
        return QString();
    if (!reserveSeekInfo || reserveSeekInfo->isEmpty())
        return std::nullopt;
    QString text = *reserveSeekInfo;
    const QString lineBreak = QStringLiteral("<br>");
    // "A<br>B<br>" loses its closing break here and becomes two lines, A and B, without an empty
    // third.
    const qsizetype last = text.lastIndexOf(lineBreak);
    if (last >= 0)
        text.remove(last, lineBreak.size());
    return text.replace(lineBreak, QStringLiteral("\n"));
}

bool hasSignaturePicture(const std::optional<QString>& wqsImageTag)
{
    return wqsImageTag == QStringLiteral("Y");
}

} // namespace TRVWaybillDetailRules_HK
