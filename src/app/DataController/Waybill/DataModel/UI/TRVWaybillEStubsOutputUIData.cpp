#include "DataController/Waybill/DataModel/UI/TRVWaybillEStubsOutputUIData.h"

#include "DataController/Common/TRVDataController.h"

#include <QRegularExpression>

namespace {

// "托寄物" -> "<the region's text>:".
QString label(const char* key)
{
    return TRVDataController::localizedText(QString::fromUtf8(key)) + QLatin1Char(':');
}

// The number a text starts with ("12.5元" gives 12.5); 0 when it starts with none.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

bool given(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

} // namespace

QString TRVWaybillEStubsOutputUIData::goodsInfo() const
{
    return label("托寄物") + m_content.value_or(QString()) + QLatin1Char('\n') + label("数量") +
           m_contentCount.value_or(QString());
}

QString TRVWaybillEStubsOutputUIData::extraServices() const
{
    const QString zero = QStringLiteral("0");
    return label("保价") + m_valueInsured.value_or(QString()) + QLatin1Char('\n') + label("费用") +
           m_valueInsuredFee.value_or(zero) + QLatin1Char('\n') + label("优惠劵") + m_discountAmount.value_or(zero) +
           m_declaredValuesCurrency.value_or(QString());
}

// Money is summed in double precision: single precision loses cents on
// amounts the server can send.
QString TRVWaybillEStubsOutputUIData::totalCharge() const
{
    if (!given(m_freight) || !given(m_valueInsuredFee) || !given(m_discountAmount))
        return QStringLiteral("0.00");
    const double total = leadingNumber(*m_freight) + leadingNumber(*m_valueInsuredFee) - leadingNumber(*m_discountAmount);
    return QString::asprintf("%.2f", total);
}
