/*
 * Holds the pure text and number rules behind the service-point screens, with no state between
 * calls. Service pictures and captions both come from `servicesOf`, which keeps them in step, and
 * distances, counts and page numbers are read through `leadingInteger`, so malformed server text
 * counts as 0 instead of failing.
 */
#include "UI/Common/Shop/TRVShopRules.h"

#include "Common/TRVLocalizedString.h"

#include <cmath>

namespace TRVShopRules {

namespace {

const QString kSeparator = QStringLiteral("$#$");

// Which of the three services a known template offers, first place first.
QList<int> servicesOf(const std::optional<QString>& displayTemplate)
{
    static const QStringList known = {QStringLiteral("100"), QStringLiteral("010"), QStringLiteral("001"),
                                      QStringLiteral("110"), QStringLiteral("101"), QStringLiteral("011"),
                                      QStringLiteral("111")};
    QList<int> services;
    // Matching the whole text also guarantees the three characters read below; "000" is not listed
    // and gives no service.
    if (!displayTemplate || !known.contains(*displayTemplate))
        return services;
    for (int i = 0; i < 3; ++i) {
        if (displayTemplate->at(i) == QLatin1Char('1'))
            services.append(i);
    }
    return services;
}

// The leading digits of a text as a number, 0 when there are none.
qint64 leadingInteger(const QString& text)
{
    // Leading blanks and one sign are accepted and reading stops at the first non-digit: "1200m"
    // gives 1200, "-5" gives -5.
    qint64 value = 0;
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    // Digits are taken only while the value is below 10^12, so it stays under 10^13 and a long run
    // of digits cannot overflow.
    for (; i < text.size() && text.at(i).isDigit() && value < 1'000'000'000'000LL; ++i)
        value = value * 10 + text.at(i).digitValue();
    return negative ? -value : value;
}

} // namespace

QStringList serviceIcons(const std::optional<QString>& displayTemplate)
{
    static const QStringList icons = {QStringLiteral("shop_content_send"), QStringLiteral("shop_content_receive"),
                                      QStringLiteral("shop_content_cash")};
    QStringList shown;
    for (int service : servicesOf(displayTemplate))
        shown << icons[service];
    return shown;
}

QStringList serviceNames(const std::optional<QString>& displayTemplate)
{
    // Looked up on each call, unlike the static picture names. The order must match `icons` above,
    // as both are indexed by the same service number.
    const QStringList names = {TRVLocalizedString("寄件服务"), TRVLocalizedString("代收快件"),
                               TRVLocalizedString("代收货款")};
    QStringList shown;
    for (int service : servicesOf(displayTemplate))
        shown << names[service];
    return shown;
}

QString listDistanceText(const QString& distance)
{
    // The number picks the unit: "800" keeps its text and becomes "800m", while "1260" becomes
    // "1.3km".
    const qint64 metres = leadingInteger(distance);
    if (metres <= 1000)
        return distance + QStringLiteral("m");
    return QString::asprintf("%.1fkm", static_cast<double>(static_cast<float>(metres) / 1000.0f));
}

QString nearDistanceText(const QString& distance)
{
    return distance.isEmpty() ? QString() : distance + QStringLiteral("m");
}

QString mapCityID(const QString& cityCode)
{
    return cityCode.mid(1);
}

QString searchCityID(const QString& cityCode)
{
    // "0755" becomes "755"; codes of other lengths pass unchanged.
    return cityCode.size() == 4 ? cityCode.mid(1) : cityCode;
}

bool fixesSettle(double metresApart)
{
    // The fraction is dropped before the comparison, so 9.9 metres still settles and 10.0 does
    // not.
    const auto truncated = static_cast<qint64>(static_cast<float>(metresApart));
    return std::llabs(truncated) <= 9;
}

QString coordinateText(double degrees)
{
    return QString::asprintf("%f", degrees);
}

QString historyEntry(const QString& region, const QString& text)
{
    return region + kSeparator + text;
}

HistoryParts splitHistoryEntry(const QString& entry)
{
    // An entry holding the separator twice splits into three parts and is therefore returned
    // whole, without a region.
    const QStringList parts = entry.split(kSeparator);
    if (parts.size() == 2)
        return {true, parts[0], parts[1]};
    return {false, QString(), entry};
}

QString lastRegionWord(const QString& region)
{
    const QStringList words = region.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.last();
}

QString regionOfLocation(const QString& province, const QString& city, const QString& district)
{
    // Without a province the city and district are dropped too, so a region never starts with a
    // lower level.
    if (province.isEmpty())
        return QString();
    QString region = province;
    if (!city.isEmpty())
        region += QLatin1Char(' ') + city;
    if (!district.isEmpty())
        region += QLatin1Char(' ') + district;
    return region;
}

QString countCaption(const QString& word, const std::optional<QString>& count)
{
    return QStringLiteral("%1 %2").arg(word).arg(leadingInteger(count.value_or(QString())));
}

QString nextPageNumber(const QString& page, const std::optional<QString>& totalPage)
{
    // Page "2" of "5" gives "3" and "5" of "5" gives "0". A missing total reads as 0, so "1" also
    // gives "0".
    const qint64 current = leadingInteger(page);
    return current < leadingInteger(totalPage.value_or(QString())) ? QString::number(current + 1)
                                                                   : QStringLiteral("0");
}

bool offersService(const std::optional<QString>& pointServices, int serviceCode)
{
    // A missing code equals neither text, so both flags stay false and the point passes every
    // filter.
    const bool sendingOnly = pointServices == QStringLiteral("1");
    const bool pickUpOnly = pointServices == QStringLiteral("2");
    switch (serviceCode) {
    case Sending:
        return !pickUpOnly;
    case SelfPickUp:
        return !sendingOnly;
    case SendingAndPickUp:
        return !sendingOnly && !pickUpOnly;
    default:
        return true;
    }
}

} // namespace TRVShopRules
