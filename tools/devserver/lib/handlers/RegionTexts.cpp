/*
 * Puts the Simplified Chinese texts of an answer into Traditional Chinese or English, by the
 * region the caller names in its "region_code" header. The region gives a Script, and for the two
 * other scripts the answer's JSON is walked and its strings are looked up in one shared TextTable.
 * The table is built from serverTexts() on first use and only read after that. A string it does
 * not know passes unchanged.
 */
#include "handlers/RegionTexts.h"

#include "handlers/MethodTable.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace devserver {

namespace {

// A text with parts to fill in, matched as a whole: its fixed parts literally,
// each "%n" as any run of characters.
struct Pattern
{
    QRegularExpression expression;
    QList<int> parts; // the "%n" of each captured group, in order
    const ServerText* text = nullptr;
    // Length of the text outside the "%n" marks, before escaping; it only orders the patterns.
    // "<b>%1</b>：%2" has 3 + 5 + 0 = 8, and with 部分偏远乡镇、山区 in place of "%2" it has 17, so that one
    // is tried first.
    qsizetype fixedLength = 0;
};

class TextTable
{
public:
    TextTable()
    {
        static const QRegularExpression part(QStringLiteral("%([1-9])"));
        // The table keeps the address of each entry, so the entries must outlive it.
        for (const ServerText& text : serverTexts()) {
            const QString simplified = QString::fromUtf16(text.simplified);
            if (!simplified.contains(part)) {
                m_exact.insert(simplified, &text);
                continue;
            }
            Pattern pattern;
            pattern.text = &text;
            QString expression;
            qsizetype from = 0;
            for (auto match = part.globalMatch(simplified); match.hasNext();) {
                const QRegularExpressionMatch next = match.next();
                const QString fixed = simplified.mid(from, next.capturedStart() - from);
                // Escaping keeps a dot or bracket of the fixed text literal and adds no group of
                // its own, so group n + 1 stays the one for parts[n]. The lazy group may be empty.
                expression += QRegularExpression::escape(fixed) + QStringLiteral("(.*?)");
                pattern.fixedLength += fixed.size();
                pattern.parts.append(next.captured(1).toInt());
                from = next.capturedEnd();
            }
            expression += QRegularExpression::escape(simplified.mid(from));
            pattern.fixedLength += simplified.size() - from;
            // Anchoring makes a trailing part run to the end of the text despite its lazy group;
            // the option lets a part span line breaks.
            pattern.expression = QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                                    QRegularExpression::DotMatchesEverythingOption);
            m_patterns.push_back(std::move(pattern));
        }
        // The most specific text wins: "<b>%1</b>：部分偏远乡镇、山区" before "<b>%1</b>：%2".
        std::stable_sort(m_patterns.begin(), m_patterns.end(),
                         [](const Pattern& a, const Pattern& b) { return a.fixedLength > b.fixedLength; });
    }

    QString inScript(const QString& text, Script script) const
    {
        if (script == Script::Simplified || text.isEmpty())
            return text;
        if (const ServerText* known = m_exact.value(text))
            return form(*known, script);
        // Every text with parts has a fixed part that is not plain ASCII.
        const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
        // Spares ASCII values the run through the patterns; whole ASCII texts have had their
        // lookup above.
        if (plain)
            return text;
        for (const Pattern& pattern : m_patterns) {
            const QRegularExpressionMatch match = pattern.expression.match(text);
            if (!match.hasMatch())
                continue;
            QString result = form(*pattern.text, script);
            // The parts are themselves put into the script: a product name inside a quote.
            QList<std::pair<int, QString>> parts;
            // Group 0 is the whole match, hence the + 1. The recursion ends because a captured
            // part is shorter than the text by the pattern's fixed characters.
            for (int group = 0; group < pattern.parts.size(); ++group)
                parts.append({pattern.parts[group], inScript(match.captured(group + 1), script)});
            return fill(result, parts);
        }
        return text;
    }

private:
    static QString form(const ServerText& text, Script script)
    {
        return QString::fromUtf16(script == Script::English ? text.english : text.traditional);
    }

    // Finds parts by number, not position, since a translation may order them otherwise: "%2, %1"
    // with 1 = "A" and 2 = "B" gives "B, A". The single pass leaves a "%1" inside a filled-in part
    // alone, and a number without a part keeps its mark.
    static QString fill(const QString& form, const QList<std::pair<int, QString>>& parts)
    {
        static const QRegularExpression part(QStringLiteral("%([1-9])"));
        QString result;
        qsizetype from = 0;
        for (auto match = part.globalMatch(form); match.hasNext();) {
            const QRegularExpressionMatch next = match.next();
            result += form.mid(from, next.capturedStart() - from);
            const int number = next.captured(1).toInt();
            const auto found = std::find_if(parts.cbegin(), parts.cend(),
                                            [number](const auto& entry) { return entry.first == number; });
            result += found == parts.cend() ? next.captured() : found->second;
            from = next.capturedEnd();
        }
        return result + form.mid(from);
    }

    QHash<QString, const ServerText*> m_exact;
    // Sorted once, in the constructor; texts of equal fixed length keep the order of
    // serverTexts(), and the first match decides.
    std::vector<Pattern> m_patterns;
};

const TextTable& table()
{
    static const TextTable instance;
    return instance;
}

// Recurses to any depth; object keys, numbers, booleans and null stay as they are.
QJsonValue valueInScript(const QJsonValue& value, Script script)
{
    if (value.isString())
        return table().inScript(value.toString(), script);
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& item : value.toArray())
            array.append(valueInScript(item, script));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = valueInScript(it.value(), script);
        return object;
    }
    return value;
}

} // namespace

// Codes compare case-sensitively, so "hk" gets English like any unlisted region.
Script scriptOfRegion(const QString& regionCode)
{
    if (regionCode.isEmpty() || regionCode == u"CN")
        return Script::Simplified;
    if (regionCode == u"HK" || regionCode == u"MC" || regionCode == u"TW")
        return Script::Traditional;
    return Script::English;
}

Script scriptOf(const Call& call) { return scriptOfRegion(call.header(QStringLiteral("region_code"))); }

QString inScript(const QString& text, Script script) { return table().inScript(text, script); }

QJsonObject inCallersScript(const QJsonObject& envelope, const Call& call)
{
    const Script script = scriptOf(call);
    if (script == Script::Simplified)
        return envelope;
    return valueInScript(envelope, script).toObject();
}

} // namespace devserver
