#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The order form's rules that need no widget: which hand-over options the
// sender's area offers, the table's shape, when "提交订单" is enabled, what each
// text field accepts, the two steppers, the submission route and the order
// fields that depend on the hand-over, and the booking sheet's day words.
namespace TRVFillOrderRules {

// Hand-over ("submit type") and payment values of the form.
enum SubmitType { NoShipperChoice = 0, CourierPickUp = 1, TerminalPrint = 2, StoreDropOff = 3 };
enum PayMethod { SenderCash = 1, ReceiverPays = 2, MonthlySettlement = 3 };

// The marks of one stored three-in-one row ("1" means offered).
struct ThreeInOneMarks
{
    QString eOrder;
    QString selfOrder;
    QString linsheOrder;
    QString keyWord;
};

struct Capabilities
{
    bool eOrder = false;
    bool selfOrder = false;
    bool linSheOrder = false;
    bool any() const { return eOrder || selfOrder || linSheOrder; }
};

// The street an address is matched by: the text without any space.
QString streetOf(const QString& address);

// A capability is offered when the settings' e-waybill switch is on
// (`eOrderStatus` 0) and its mark is "1" on the first keyword row whose
// keyword occurs in the street, on the county row or on the city row.
// Missing rows offer nothing.
Capabilities capabilities(const QString& address, const QList<ThreeInOneMarks>& keywordRows,
                          const std::optional<ThreeInOneMarks>& countyRow,
                          const std::optional<ThreeInOneMarks>& cityRow, int eOrderStatus);

bool usesShipperTypeLayout(const Capabilities& capabilities, int eOrderStatus);

// The table's sections and the shipment section's rows.
enum class Section { Sender, Receiver, Shipment, Captcha };
QList<Section> sections(bool shipperTypeLayout, bool loggedIn);

enum class Row { Sender, Receiver, ShipperType, Payment, MonthlyCard, Weight, Goods, Insurance, Remark, Mobile, SmsCode };
QList<Row> rows(Section section, bool shipperTypeLayout, bool monthlyCardRow);

// What the submit button's rule reads.
struct FormState
{
    bool shipperTypeLayout = false;
    bool loggedIn = false;
    bool senderChosen = false;
    bool receiverChosen = false;
    bool termsTicked = false;
    int payMethod = SenderCash;
    int submitType = NoShipperChoice;
    QString weight;
    QString goods;
    QString monthlyCard;
    QString mobile;
    QString smsCode;
};
bool submitEnabled(const FormState& state);

// The text fields with a rule of their own.
enum class Field { Weight, Goods, Insurance, Remark, MonthlyCard, Mobile, SmsCode };

struct TextChange
{
    bool allowed = true;
    std::optional<QString> fieldText;     // the field is set to this instead
};
// The answer to replacing `length` characters at `location` of `current` with `replacement`.
TextChange textChange(Field field, const QString& current, int location, int length, const QString& replacement);
QString textAfterChange(const QString& current, int location, int length, const QString& replacement);

// The steppers: the text written back and the buttons they switch.
struct Step
{
    QString text;
    std::optional<bool> minusEnabled;
    std::optional<bool> addEnabled;
};
// Weight: to the next multiple of 0.5 above or below; never below 1 by minus.
// Plus stops above 999 and steps again once minus brings the weight back to 999.
Step weightStep(const QString& text, bool up);
// Number: by one; never below 1.
Step numberStep(const QString& text, bool up);
// The weight stepper's buttons for a weight the member typed: minus while the
// weight is above 1, plus while it is at most 999, as the steps leave them.
struct StepperButtons
{
    bool minusEnabled = false;
    bool addEnabled = true;
};
StepperButtons weightButtons(const QString& text);

// Which submission the form sends.
enum class Route { Plain, ByCode, WithoutLogin };
Route submissionRoute(bool loggedIn, const QString& bindMobile, const QString& senderPhoneText, int submitType,
                      const QString& senderPhoneType, const QString& code);

// The order fields that depend on the hand-over.
struct HandOverFields
{
    QString bookTag;
    QString bookDate;
    QString monthAccount;
    QString enableSecure;
    QString securePrice;
    bool sendsReceiver = false;
};
HandOverFields handOverFields(int submitType, bool booked, const QString& bookTime, int payMethod,
                              const QString& monthlyCard, const QString& insuredValue);

// The phone a summary shows: a landline ("P") as area code and number, else the mobile.
QString phoneText(const QString& phoneType, const QString& areaCode, const QString& phone, const QString& mobile);

// The booking sheet's day of "yyyy-MM-dd" seen at `now`: the calendar days
// from now's date, so 0 is today, 1 tomorrow, 2 the day after; none for a day
// already gone (yesterday included) or not a date.
std::optional<int> bookDayOffset(const QString& day, const QDateTime& now);

// The SMS-code countdowns of the form and the repeat-order popup count 90 steps.
constexpr int kCountdownSeconds = 90;
constexpr int kRemarkLimit = 300;
constexpr int kMobileLimit = 11;
constexpr int kSmsCodeLimit = 6;
constexpr int kInsuredDigits = 5;
constexpr int kInsuredLimit = 20000;
constexpr double kWeightLimit = 1000;

} // namespace TRVFillOrderRules
