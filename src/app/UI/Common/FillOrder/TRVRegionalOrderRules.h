#pragma once

#include <QList>
#include <QString>

// The rules of the Hong Kong, Macau and Taiwan and the overseas order forms,
// free of widgets: the declared value's currency, what the weight and remark
// fields accept and when the order may be submitted.
namespace TRVRegionalOrderRules {

struct Currency
{
    QString code;
    QString nameKey; // the region table's key of its name
};
// US dollar first (the default), then the four options in their order.
const QList<Currency>& currencies();
inline constexpr int OptionCount = 4;

// The currency of the value and the titles of the four option buttons: the
// current currency is never offered, and "美元" stands in its place.
class CurrencyChoice
{
public:
    QString code() const { return m_code; }
    // The name key on the value row's currency button.
    QString nameKey() const;
    // The name key on option button `option` (0 Hong Kong dollar, 1 yuan,
    // 2 pataca, 3 New Taiwan dollar).
    QString optionKey(int option) const;
    // The option pressed: its currency, or back to the US dollar when it
    // offered the US dollar.
    void press(int option);

private:
    QString m_code = QStringLiteral("USD");
};

// The text a field will hold once `replacement` takes the place of `length`
// characters at `location`.
QString proposedText(const QString& text, int location, int length, const QString& replacement);
// The whole number a text starts with (0 when none), as the weight is read.
qint64 leadingInteger(const QString& text);
// Weight: fewer than 5 characters (a deletion passes whatever the length),
// and never above 1000 kg. What is typed keeps it a number as the decimal pad
// writes it: digits and one point, which may come first (".5" is typed as
// ".", then "5"); "ab" and "1.2." are refused.
bool acceptsWeight(const QString& proposed, const QString& replacement);
// The weight as an order sends it: a point typed last or left first by a
// deletion is no part of the number ("12." is 12, ".5" is 0.5).
QString orderedWeight(const QString& typed);
// Remark: at most `limit` characters; a deletion always passes.
bool acceptsRemark(const QString& proposed, const QString& replacement, int limit);

} // namespace TRVRegionalOrderRules
