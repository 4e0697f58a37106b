/*
 * Reads the address book file afresh at each contacts() call and parses it as JSON or vCards by
 * its extension. The vCard path joins folded lines, then walks them with one open card, which
 * BEGIN creates and END completes and adds to the list. Structured values are split while still
 * escaped and unescaped part by part. Both parsers number contacts and phones by their position in
 * the result.
 */
#include "contacts/FileContactStore.h"

#include "Folders.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

namespace platform {

namespace {

// A vCard value with its escapes undone: "\," "\;" "\\" and "\n".
QString unescaped(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            out += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QChar(QLatin1Char('\n')) : next;
        } else {
            out += value[i];
        }
    }
    return out;
}

// Splits at separators that are not escaped.
QStringList splitValue(const QString& value, QChar separator)
{
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            // The escape is copied whole, for unescaped() to undo later, and its second character
            // is skipped so that it cannot split. With ';' as separator, "a\;b;c" gives "a\;b" and
            // "c".
            parts.last() += value.mid(i, 2);
            ++i;
        } else if (value[i] == separator) {
            parts.append(QString());
        } else {
            parts.last() += value[i];
        }
    }
    return parts;
}

// "TEL;TYPE=CELL,VOICE" or "TEL;CELL": the first type, lower case.
QString typeOf(const QStringList& parameters)
{
    for (const QString& parameter : parameters) {
        const qsizetype equals = parameter.indexOf(QLatin1Char('='));
        // A parameter without '=' counts as a type. equals is then -1, so mid(equals + 1) below
        // starts at 0 and takes the whole of "CELL".
        const QString key = equals < 0 ? QStringLiteral("TYPE") : parameter.left(equals).trimmed();
        if (key.compare(QLatin1String("TYPE"), Qt::CaseInsensitive) == 0)
            return parameter.mid(equals + 1).section(QLatin1Char(','), 0, 0).trimmed().toLower();
    }
    return {};
}

} // namespace

std::unique_ptr<FileContactStore> FileContactStore::fromEnvironment()
{
    return std::make_unique<FileContactStore>(qEnvironmentVariable("TRELVO_CONTACTS"));
}

QString FileContactStore::path() const
{
    return m_path.isEmpty() ? Folders::home() + QStringLiteral("/Contacts.vcf") : m_path;
}

QList<Contact> FileContactStore::contacts()
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (path().endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return parseJson(bytes);
    return parseVCards(QString::fromUtf8(bytes));
}

QList<Contact> FileContactStore::parseVCards(const QString& text)
{
    // Unfold first: a line that starts with a blank continues the one before.
    QString unfolded = text;
    // Only the line break and one blank are removed; a second blank belongs to the value, so
    // "Ann", a break and "  Lee" become "Ann Lee".
    unfolded.replace(QRegularExpression(QStringLiteral("\r?\n[ \t]")), QString());

    QList<Contact> contacts;
    std::unique_ptr<Contact> card;
    QString formattedName;
    for (const QString& rawLine : unfolded.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        // The first colon ends the name and parameters; later ones stay in the value.
        const qsizetype colon = rawLine.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        QStringList parameters = rawLine.left(colon).split(QLatin1Char(';'));
        // A group prefix is dropped: "item1.TEL;TYPE=CELL" gives the name TEL and leaves TYPE=CELL
        // in parameters. takeFirst() needs a non-empty list, which split() provides even for an
        // empty string.
        const QString name = parameters.takeFirst().section(QLatin1Char('.'), -1).trimmed().toUpper();
        const QString value = rawLine.mid(colon + 1).trimmed();
        if (name == QLatin1String("BEGIN") &&
            value.compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            // A BEGIN before the previous card's END discards that unfinished card; likewise, a
            // card still open when the text ends is not returned.
            card = std::make_unique<Contact>();
            formattedName.clear();
        } else if (!card) {
            // Lines outside a card are ignored. BEGIN has to be tested before this, as it is what
            // opens one; the branches below may rely on card being set.
            continue;
        } else if (name == QLatin1String("N")) {
            // The order is last, first, middle name. value() gives an empty string for a part that
            // is not there, so "Lee;Ann" is accepted and leaves the middle name empty.
            const QStringList parts = splitValue(value, QLatin1Char(';'));
            card->lastName = unescaped(parts.value(0));
            card->firstName = unescaped(parts.value(1));
            card->middleName = unescaped(parts.value(2));
        } else if (name == QLatin1String("FN")) {
            // Held back until END, because FN may come before or after N in a card.
            formattedName = unescaped(value);
        } else if (name == QLatin1String("TEL") && !value.isEmpty()) {
            // The identifier is the count of phones so far, so the first is "0" and the next "1";
            // an empty TEL uses up no number.
            card->phones.append({QString::number(card->phones.size()), typeOf(parameters), unescaped(value)});
        } else if (name == QLatin1String("END")) {
            // A card with only a formatted name keeps it as its first name.
            if (card->firstName.isEmpty() && card->lastName.isEmpty() && card->middleName.isEmpty())
                card->firstName = formattedName;
            // The position in the list, not something from the card: inserting a card earlier in
            // the file shifts the identifiers after it.
            card->identifier = QString::number(contacts.size());
            contacts.append(*card);
            card.reset();
        }
    }
    return contacts;
}

QList<Contact> FileContactStore::parseJson(const QByteArray& json)
{
    QList<Contact> contacts;
    // Text that is not valid JSON, or whose top level is not an array, gives an empty array here
    // and so no contacts.
    for (const QJsonValue& entry : QJsonDocument::fromJson(json).array()) {
        const QJsonObject object = entry.toObject();
        Contact contact;
        contact.identifier = QString::number(contacts.size());
        contact.firstName = object.value(QLatin1String("firstName")).toString();
        contact.middleName = object.value(QLatin1String("middleName")).toString();
        contact.lastName = object.value(QLatin1String("lastName")).toString();
        for (const QJsonValue& phone : object.value(QLatin1String("phones")).toArray()) {
            const QString number = phone.toObject().value(QLatin1String("number")).toString();
            // toString() converts nothing: a number written without quotes in the file comes out
            // empty, and that phone is left out.
            if (!number.isEmpty())
                contact.phones.append({QString::number(contact.phones.size()),
                                       phone.toObject().value(QLatin1String("label")).toString(), number});
        }
        contacts.append(contact);
    }
    return contacts;
}

} // namespace platform
