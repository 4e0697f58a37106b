#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The number rules of the address form, free of widgets: the digit filter of
// the mobile and landline fields, the dash the form places after a known area
// code, the splitting of a landline into area code and number, and the
// reading of a number taken from a contact. `areaCodes` are the mainland
// area codes without their leading "0" ("10", "755").
namespace TRVAddressPhoneRules {

// An edit of a number field: refused, or the text and caret the field shows.
struct Edit
{
    bool refused = false;
    QString text;
    int cursor = 0;
};

// Only digits may be typed or pasted into either field ("" deletes).
bool acceptsReplacement(const QString& replacement);
// The length of the area code at the start of `text` (the first "-" not
// counted); none when no area code is recognised.
std::optional<int> areaCodeLength(QString text, const QStringList& areaCodes);
// The landline field after replacing `length` characters at `location` with `replacement`.
Edit editLandline(const QString& text, int location, int length, const QString& replacement,
                  const QStringList& areaCodes);
// The area code before the field's dash, and the number after it (the whole
// text when there is no dash); characters other than digits and "-" ignored.
QString parseAreaCode(const QString& landline);
QString parsePhone(const QString& landline);

// A number as a contact card writes it ("+86 755 1234 5678", "138 0013 8000").
struct ContactNumber
{
    bool isMobile = false;
    QString mobile;
    QString areaCode;
    QString phone;
};
// None when the card's number holds three digits or fewer after its country
// and trunk prefixes: the entry's number stays as it was. The area code is a
// known code the number starts with (three digits before two), so that
// "010 8888 6666" is Beijing's 010 and not a code "0108".
std::optional<ContactNumber> parseContactNumber(const QString& text, const QStringList& areaCodes);
// The contact's name as the form shows it: last, middle and first name joined.
QString contactName(const QString& firstName, const QString& middleName, const QString& lastName);

} // namespace TRVAddressPhoneRules
