/*
 * Turns the order form's plain values into decisions, with no widget and nothing kept between
 * calls. An address and its stored marks become capabilities, these pick the layout, and the
 * layout fixes the sections and rows. Text edits are judged on the text they would leave, built
 * first by textAfterChange, and the weight rules read numbers through one lenient parser. Further
 * functions choose the submission route and fill the order fields that follow from the hand-over.
 */
#include "UI/Common/FillOrder/TRVFillOrderRules.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>

namespace TRVFillOrderRules {

namespace {

bool offered(const QString& mark) { return mark == QLatin1String("1"); }

// An empty text passes here and in onlyDigits, so callers handle deletions on their own.
bool onlyDigitsAndPoint(const QString& text)
{
    for (const QChar c : text) {
        // isDigit also accepts digits of other scripts; the bound of 128 keeps only 0 to 9.
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

bool onlyDigits(const QString& text)
{
    for (const QChar c : text) {
        if (!(c.isDigit() && c.unicode() < 128))
            return false;
    }
    return true;
}

QString oneDecimal(double value) { return QString::asprintf("%.1f", value); }

// The leading number of a text, 0 when there is none (as the keypad fields read it).
double leadingNumber(const QString& text)
{
    // Static, so the pattern is compiled once. It takes a number at the start and ignores what
    // follows: "2.5kg" reads as 2.5, ".5" as 0.5 and "kg" as 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

} // namespace

QString streetOf(const QString& address)
{
    QString street = address;
    street.remove(QLatin1Char(' '));
    return street;
}

Capabilities capabilities(const QString& address, const QList<ThreeInOneMarks>& keywordRows,
                          const std::optional<ThreeInOneMarks>& countyRow,
                          const std::optional<ThreeInOneMarks>& cityRow, int eOrderStatus)
{
    // Any status but 0 leaves every capability false, whatever the marks say.
    if (eOrderStatus != 0)
        return {};
    const QString street = streetOf(address);
    const ThreeInOneMarks none;
    const ThreeInOneMarks* keyword = &none;
    // The first matching row decides alone: later rows are not read, even if they carry marks this
    // one lacks. The street has lost its spaces, so a keyword must hold none to match.
    for (const ThreeInOneMarks& row : keywordRows) {
        if (street.contains(row.keyWord)) {
            keyword = &row;
            break;
        }
    }
    const ThreeInOneMarks& county = countyRow ? *countyRow : none;
    const ThreeInOneMarks& city = cityRow ? *cityRow : none;
    // Asks the three sources for one mark, picked by member pointer. The sources are joined by
    // "or", so eOrder may come from the county and selfOrder from the city.
    const auto any = [&](QString ThreeInOneMarks::*mark) {
        return offered(keyword->*mark) || offered(county.*mark) || offered(city.*mark);
    };
    Capabilities result;
    result.eOrder = any(&ThreeInOneMarks::eOrder);
    result.selfOrder = any(&ThreeInOneMarks::selfOrder);
    result.linSheOrder = any(&ThreeInOneMarks::linsheOrder);
    return result;
}

bool usesShipperTypeLayout(const Capabilities& capabilities, int eOrderStatus)
{
    return capabilities.any() && eOrderStatus == 0;
}

QList<Section> sections(bool shipperTypeLayout, bool loggedIn)
{
    QList<Section> result{Section::Sender};
    if (shipperTypeLayout)
        result << Section::Receiver;
    // The order of the list is the order on screen. Logged out with the shipper layout it is
    // Sender, Receiver, Shipment, Captcha.
    result << Section::Shipment;
    if (!loggedIn)
        result << Section::Captcha;
    return result;
}

QList<Row> rows(Section section, bool shipperTypeLayout, bool monthlyCardRow)
{
    switch (section) {
    case Section::Sender:
        return {Row::Sender};
    case Section::Receiver:
        return {Row::Receiver};
    case Section::Captcha:
        return {Row::Mobile, Row::SmsCode};
    case Section::Shipment:
        break;
    }
    if (!shipperTypeLayout)
        return {Row::Payment, Row::Weight, Row::Goods, Row::Remark};
    QList<Row> result{Row::ShipperType, Row::Payment, Row::Weight, Row::Goods, Row::Insurance, Row::Remark};
    // Index 2 puts the card right after ShipperType and Payment, so it follows the payment it
    // belongs to. The short layout above has returned by now and never gets this row.
    if (monthlyCardRow)
        result.insert(2, Row::MonthlyCard);
    return result;
}

bool submitEnabled(const FormState& state)
{
    // Each further condition can only switch the button off. The monthly card counts solely for
    // monthly settlement with terminal print, inside the shipper layout.
    bool enabled = !state.weight.isEmpty() && state.senderChosen;
    if (state.shipperTypeLayout) {
        enabled = enabled && !state.goods.isEmpty() && state.receiverChosen && state.termsTicked;
        if (state.payMethod == MonthlySettlement && state.submitType == TerminalPrint)
            enabled = enabled && !state.monthlyCard.isEmpty();
    }
    if (!state.loggedIn)
        enabled = enabled && !state.mobile.isEmpty() && !state.smsCode.isEmpty();
    return enabled;
}

QString textAfterChange(const QString& current, int location, int length, const QString& replacement)
{
    // Both ends are clamped to the text, so an out-of-range edit cannot fail: location 10 in
    // "12.5" becomes 4, the count becomes 0 and the replacement is appended.
    const int from = qBound(0, location, int(current.size()));
    const int count = qBound(0, length, int(current.size()) - from);
    QString text = current;
    text.replace(from, count, replacement);
    return text;
}

TextChange textChange(Field field, const QString& current, int location, int length, const QString& replacement)
{
    const QString text = textAfterChange(current, location, length, replacement);
    const bool deletion = replacement.isEmpty();
    TextChange change;
    switch (field) {
    case Field::Remark:
        // A deletion passes even when the rest is still over the limit; otherwise a text that is
        // already too long could not be shortened.
        change.allowed = text.size() <= kRemarkLimit || deletion;
        break;
    case Field::Mobile:
        change.allowed = text.size() <= kMobileLimit || deletion;
        break;
    case Field::SmsCode:
        change.allowed = text.size() <= kSmsCodeLimit || deletion;
        break;
    // An emptied text reads as 0 and passes. "20000" is accepted and "20001" refused; the value
    // cap holds for deletions as well as for typing.
    case Field::Insurance: {
        // The field takes what its number pad types: digits only.
        const bool withinValue = text.toLongLong() <= kInsuredLimit;
        if (!deletion && !onlyDigits(replacement))
            change.allowed = false;
        else if (text.size() <= kInsuredDigits)
            change.allowed = withinValue;
        else
            change.allowed = deletion && withinValue;
        break;
    }
    case Field::Weight: {
        const double value = leadingNumber(text);
        // A deletion that leaves nothing above 0 is refused and the field is set to "1.0" instead:
        // removing the 5 of "5" does this, while "25" may shrink to "2".
        if (deletion) {
            change.allowed = value > 0;
            if (!change.allowed)
                change.fieldText = QStringLiteral("1.0");
        } else if (replacement == QLatin1String(".")) {
            change.allowed = !current.contains(QLatin1Char('.'));
        } else if (!onlyDigitsAndPoint(replacement) || replacement.count(QLatin1Char('.')) > 1) {
            // The decimal pad types nothing else.
            change.allowed = false;
        } else {
            change.allowed = value <= kWeightLimit && text.count(QLatin1Char('.')) <= 1;
            const int point = text.lastIndexOf(QLatin1Char('.'));
            // One digit may follow the point: typing 4 after "12.3" gives "12.34", two digits, and
            // is refused.
            if (point >= 0 && text.size() - point - 1 > 1)
                change.allowed = false;
        }
        break;
    }
    case Field::Goods:
    case Field::MonthlyCard:
        break;
    }
    return change;
}

// An unset button flag means the step has nothing to say about that button. Halves are exact in a
// double, so comparing with i + 0.5 needs no tolerance.
Step weightStep(const QString& text, bool up)
{
    const double v = leadingNumber(text);
    const double i = std::trunc(v);
    Step step;
    double result = v;
    if (!up) {
        if (v == 1)
            step.minusEnabled = false;
        if (v > 1) {
            // The fraction decides the target: 2.7 goes to 2.5, 2.3 to 2, and exact steps lose a
            // half, 2.5 to 2 and 2 to 1.5. At 1 or less the weight stays.
            const double f = v - i;
            if (f > 0.5)
                result = i + 0.5;
            else if (f > 0 && f < 0.5)
                result = i;
            else
                result = v - 0.5;
        }
        // Back at or below the cap, plus steps again.
        if (result <= 999)
            step.addEnabled = true;
    } else {
        // Upwards 1.7 goes to 2, 1.2 to 1.5 and 1.5 to 2. From 999 the result is 999.5, which
        // switches plus off below.
        if (v > i + 0.5)
            result = i + 1;
        else if (v < i + 0.5)
            result = i + 0.5;
        else
            result = v + 0.5;
        if (result > 1)
            step.minusEnabled = true;
        if (result > 999)
            step.addEnabled = false;
    }
    // Written with one decimal even when the weight did not move, so minus on "1" gives "1.0".
    step.text = oneDecimal(result);
    return step;
}

StepperButtons weightButtons(const QString& text)
{
    const double v = leadingNumber(text);
    return {.minusEnabled = v > 1, .addEnabled = v <= 999};
}

Step numberStep(const QString& text, bool up)
{
    // A text that is no whole number reads as 0, so plus on an empty field gives "1".
    const int n = text.trimmed().toInt();
    Step step;
    if (up) {
        step.text = QString::number(n + 1);
        return step;
    }
    if (n >= 2) {
        step.minusEnabled = true;
        step.text = QString::number(n - 1);
    } else {
        step.text = QString::number(n);
    }
    return step;
}

Route submissionRoute(bool loggedIn, const QString& bindMobile, const QString& senderPhoneText, int submitType,
                      const QString& senderPhoneType, const QString& code)
{
    if (!loggedIn)
        return Route::WithoutLogin;
    // ByCode remains only for a logged-in member whose sender phone differs from the bound mobile,
    // is no landline, has a code typed, and whose hand-over is neither terminal print nor store
    // drop-off.
    if (bindMobile == senderPhoneText || submitType == TerminalPrint || submitType == StoreDropOff ||
        senderPhoneType == QLatin1String("P") || code.isEmpty())
        return Route::Plain;
    return Route::ByCode;
}

HandOverFields handOverFields(int submitType, bool booked, const QString& bookTime, int payMethod,
                              const QString& monthlyCard, const QString& insuredValue)
{
    HandOverFields fields;
    // A form without the hand-over choice counts as courier pick-up, so it can be booked too.
    const bool courier = submitType == NoShipperChoice || submitType == CourierPickUp;
    fields.bookTag = courier && booked ? QStringLiteral("2") : QStringLiteral("1");
    fields.bookDate = courier && booked ? bookTime : QString();
    if (submitType == TerminalPrint && payMethod == MonthlySettlement)
        fields.monthAccount = monthlyCard;
    // Without a hand-over choice the insurance fields stay empty, not "0", and no receiver is
    // sent.
    if (submitType != NoShipperChoice) {
        fields.enableSecure = insuredValue.isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
        fields.securePrice = insuredValue;
        fields.sendsReceiver = true;
    }
    return fields;
}

QString phoneText(const QString& phoneType, const QString& areaCode, const QString& phone, const QString& mobile)
{
    if (phoneType == QLatin1String("P"))
        return areaCode.isEmpty() ? phone : areaCode + QLatin1Char('-') + phone;
    return mobile;
}

std::optional<int> bookDayOffset(const QString& day, const QDateTime& now)
{
    // A text of another shape or an impossible day gives an invalid date and so no offset.
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return std::nullopt;
    // Counted in calendar days: a day already gone is none, however few hours ago it ended.
    const qint64 days = now.date().daysTo(date);
    if (days < 0)
        return std::nullopt;
    return int(days);
}

} // namespace TRVFillOrderRules
