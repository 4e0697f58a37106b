/*
 * Works out what the order form's currency buttons show and which edits its weight and remark
 * fields take. An edit is judged by the text it would leave: proposedText builds that text, and
 * the accept functions take it with the replacement, whose emptiness marks a deletion. The only
 * changing state is the code inside a CurrencyChoice; the currency table is shared and constant.
 */
#include "UI/Common/FillOrder/TRVRegionalOrderRules.h"

#include <QRegularExpression>

namespace TRVRegionalOrderRules {

const QList<Currency>& currencies()
{
    // Position counts: entry 0 is the fallback, and option n reads entry n + 1.
    static const QList<Currency> all{
        {QStringLiteral("USD"), QStringLiteral("美元")},  {QStringLiteral("HKD"), QStringLiteral("港币")},
        {QStringLiteral("CNY"), QStringLiteral("人民币")}, {QStringLiteral("MOP"), QStringLiteral("澳门币")},
        {QStringLiteral("NTD"), QStringLiteral("新台币")},
    };
    return all;
}

namespace {

QString currencyKeyOf(const QString& code)
{
    for (const Currency& currency : currencies())
        if (currency.code == code)
            return currency.nameKey;
    return currencies().first().nameKey;
}

} // namespace

QString CurrencyChoice::nameKey() const { return currencyKeyOf(m_code); }

QString CurrencyChoice::optionKey(int option) const
{
    if (option < 0 || option >= OptionCount)
        return {};
    const Currency& own = currencies().at(option + 1);
    return own.code == m_code ? currencies().first().nameKey : own.nameKey;
}

void CurrencyChoice::press(int option)
{
    if (option < 0 || option >= OptionCount)
        return;
    const Currency& own = currencies().at(option + 1);
    // From USD, press(1) gives CNY; a second press(1) returns to USD, while press(0) gives HKD.
    m_code = own.code == m_code ? currencies().first().code : own.code;
}

QString proposedText(const QString& text, int location, int length, const QString& replacement)
{
    // Location is clamped first because the bound on length depends on it: in "123", location 5
    // and length 2 become 3 and 0, so the replacement is appended.
    location = qBound(0, location, int(text.size()));
    length = qBound(0, length, int(text.size()) - location);
    return QString(text).replace(location, length, replacement);
}

qint64 leadingInteger(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        if (value > 1000000000000LL)
            break; // far above every limit; no overflow
    }
    return negative ? -value : value;
}

bool acceptsWeight(const QString& proposed, const QString& replacement)
{
    // What the decimal pad types: digits and one point, the point anywhere
    // (".5" is begun with it).
    static const QRegularExpression number(QStringLiteral("^[0-9]*(\\.[0-9]*)?$"));
    if (!replacement.isEmpty() && !number.match(proposed).hasMatch())
        return false;
    // The whole part alone meets the limit, for deletions too: "1000" passes, "1001" does not.
    return (proposed.size() < 5 || replacement.isEmpty()) && leadingInteger(proposed) <= 1000;
}

QString orderedWeight(const QString& typed)
{
    QString weight = typed.trimmed();
    // The trailing point goes first, so a lone "." ends up empty instead of "0.".
    if (weight.endsWith(u'.'))
        weight.chop(1);
    if (weight.startsWith(u'.'))
        weight.prepend(u'0');
    return weight;
}

bool acceptsRemark(const QString& proposed, const QString& replacement, int limit)
{
    return proposed.size() <= limit || replacement.isEmpty();
}

} // namespace TRVRegionalOrderRules
