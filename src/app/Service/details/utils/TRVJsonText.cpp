#include "TRVJsonText.h"

#include "TRVBodyCoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <QVarLengthArray>

#include <cmath>
#include <limits>

namespace TRVJsonText {

namespace {

// Documents nested deeper than this go to Qt's reader and writer, whose own
// limit is higher: these functions need not know it.
constexpr int kDeepest = 200;

bool isSurrogate(char16_t c)
{
    return c >= 0xd800 && c <= 0xdfff;
}

// The reader follows Qt's own (qjsonparser.cpp) step by step: the same
// white space, the same leniencies (an unknown escape stands for its letter,
// control characters pass inside strings) and the same refusals, so that it
// reads a document exactly when Qt's does, and the same values.
class Reader
{
public:
    enum class Outcome { Read, Invalid, NotMine };

    explicit Reader(QStringView text) : m_at(text.utf16()), m_end(text.utf16() + text.size()) {}

    Outcome document(QVariant& out)
    {
        if (m_at < m_end && *m_at == 0xfeff)
            ++m_at;
        const char16_t token = nextToken();
        Outcome outcome = Outcome::Invalid;
        if (token == '{')
            outcome = object(out, 1);
        else if (token == '[')
            outcome = array(out, 1);
        if (outcome != Outcome::Read)
            return outcome;
        return eatSpace() ? Outcome::Invalid : Outcome::Read;
    }

private:
    // Skips white space; whether anything is left.
    bool eatSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
        return m_at < m_end;
    }

    // The next character after white space, taken; 0 for none or one that is
    // no structural character.
    char16_t nextToken()
    {
        if (!eatSpace())
            return 0;
        const char16_t token = *m_at++;
        switch (token) {
        case '[':
        case '{':
        case ':':
        case ',':
        case ']':
        case '}':
        case '"':
            return token;
        default:
            return 0;
        }
    }

    Outcome object(QVariant& out, int depth)
    {
        if (depth > kDeepest)
            return Outcome::NotMine;
        QVariantMap map;
        char16_t token = nextToken();
        while (token == '"') {
            QString key;
            if (const Outcome outcome = string(key); outcome != Outcome::Read)
                return outcome;
            if (nextToken() != ':' || !eatSpace())
                return Outcome::Invalid;
            QVariant item;
            if (const Outcome outcome = value(item, depth); outcome != Outcome::Read)
                return outcome;
            // A key said twice keeps its last value.
            map.insert(key, std::move(item));
            token = nextToken();
            if (token != ',')
                break;
            token = nextToken();
            if (token == '}')
                return Outcome::Invalid;
        }
        if (token != '}')
            return Outcome::Invalid;
        out = std::move(map);
        return Outcome::Read;
    }

    Outcome array(QVariant& out, int depth)
    {
        if (depth > kDeepest)
            return Outcome::NotMine;
        QVariantList list;
        if (!eatSpace())
            return Outcome::Invalid;
        if (*m_at == ']') {
            ++m_at;
        } else {
            while (true) {
                if (!eatSpace())
                    return Outcome::Invalid;
                QVariant item;
                if (const Outcome outcome = value(item, depth); outcome != Outcome::Read)
                    return outcome;
                list.append(std::move(item));
                const char16_t token = nextToken();
                if (token == ']')
                    break;
                if (token != ',')
                    return Outcome::Invalid;
            }
        }
        out = std::move(list);
        return Outcome::Read;
    }

    // Whether the next characters are `word`, taken if so.
    bool literal(const char* word)
    {
        const char16_t* at = m_at;
        for (; *word; ++word, ++at) {
            if (at == m_end || *at != static_cast<char16_t>(*word))
                return false;
        }
        m_at = at;
        return true;
    }

    // At a value, after white space.
    Outcome value(QVariant& out, int depth)
    {
        switch (*m_at++) {
        case 'n':
            if (!literal("ull"))
                return Outcome::Invalid;
            out = QVariant::fromValue(nullptr);
            return Outcome::Read;
        case 't':
            if (!literal("rue"))
                return Outcome::Invalid;
            out = true;
            return Outcome::Read;
        case 'f':
            if (!literal("alse"))
                return Outcome::Invalid;
            out = false;
            return Outcome::Read;
        case '"': {
            QString text;
            const Outcome outcome = string(text);
            if (outcome == Outcome::Read)
                out = std::move(text);
            return outcome;
        }
        case '[':
            return array(out, depth + 1);
        case '{':
            return object(out, depth + 1);
        default:
            --m_at;
            return number(out);
        }
    }

    static bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }

    Outcome number(QVariant& out)
    {
        const char16_t* start = m_at;
        bool isInt = true;
        if (m_at < m_end && *m_at == '-')
            ++m_at;
        if (m_at < m_end && *m_at == '0') {
            ++m_at;
        } else {
            while (m_at < m_end && isDigit(*m_at))
                ++m_at;
        }
        if (m_at < m_end && *m_at == '.') {
            ++m_at;
            while (m_at < m_end && isDigit(*m_at)) {
                isInt = isInt && *m_at == '0';
                ++m_at;
            }
        }
        if (m_at < m_end && (*m_at == 'e' || *m_at == 'E')) {
            isInt = false;
            ++m_at;
            if (m_at < m_end && (*m_at == '-' || *m_at == '+'))
                ++m_at;
            while (m_at < m_end && isDigit(*m_at))
                ++m_at;
        }
        // Only ASCII was taken; read by the same functions Qt's reader uses.
        QVarLengthArray<char, 32> ascii;
        for (const char16_t* c = start; c < m_at; ++c)
            ascii.append(static_cast<char>(*c));
        const QByteArray text = QByteArray::fromRawData(ascii.constData(), ascii.size());
        bool ok = false;
        if (isInt) {
            const qlonglong whole = text.toLongLong(&ok);
            if (ok) {
                out = whole;
                return Outcome::Read;
            }
        }
        const double real = text.toDouble(&ok);
        if (!ok)
            return Outcome::Invalid;
        // A whole number within 64 bits ("1.0", "1e3", "-0.0") is read as an integer.
        constexpr double kLimit = 9223372036854775808.0; // 2^63
        if (real >= -kLimit && real < kLimit && std::trunc(real) == real)
            out = static_cast<qlonglong>(real);
        else
            out = real;
        return Outcome::Read;
    }

    // After the opening quote; takes the closing one. A string with a
    // surrogate goes to Qt's reader, which reads the text's UTF-8.
    Outcome string(QString& out)
    {
        const char16_t* start = m_at;
        while (m_at < m_end && *m_at != '"' && *m_at != '\\') {
            if (isSurrogate(*m_at))
                return Outcome::NotMine;
            ++m_at;
        }
        if (m_at == m_end)
            return Outcome::Invalid;
        if (*m_at == '"') {
            out = QString(reinterpret_cast<const QChar*>(start), m_at - start);
            ++m_at;
            return Outcome::Read;
        }
        out.reserve(m_at - start + 16);
        out.append(reinterpret_cast<const QChar*>(start), m_at - start);
        while (m_at < m_end && *m_at != '"') {
            const char16_t c = *m_at++;
            if (c != '\\') {
                if (isSurrogate(c))
                    return Outcome::NotMine;
                out.append(QChar(c));
                continue;
            }
            if (m_at == m_end)
                return Outcome::Invalid;
            const char16_t escaped = *m_at++;
            switch (escaped) {
            case 'b':
                out.append(QChar(0x8));
                break;
            case 'f':
                out.append(QChar(0xc));
                break;
            case 'n':
                out.append(QChar(0xa));
                break;
            case 'r':
                out.append(QChar(0xd));
                break;
            case 't':
                out.append(QChar(0x9));
                break;
            case 'u': {
                if (m_end - m_at < 4)
                    return Outcome::Invalid;
                char16_t unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = TRVBodyCoding::hexValue(*m_at++);
                    if (digit < 0)
                        return Outcome::Invalid;
                    unit = static_cast<char16_t>((unit << 4) | digit);
                }
                out.append(QChar(unit));
                break;
            }
            default:
                // Any other letter stands for itself ('"', '\\', '/' among
                // them). Qt's reader takes the first UTF-8 byte of a letter
                // beyond ASCII and then fails on the next one.
                if (escaped >= 0x80)
                    return Outcome::Invalid;
                out.append(QChar(escaped));
                break;
            }
        }
        if (m_at == m_end)
            return Outcome::Invalid;
        ++m_at;
        return Outcome::Read;
    }

    const char16_t* m_at;
    const char16_t* m_end;
};

// The writer follows Qt's compact one (qjsonwriter.cpp) for the values it
// knows; anything else (another type, a key beyond ASCII, whose place in
// Qt's order this need not work out, a surrogate) is left to Qt's.
class Writer
{
public:
    bool object(const QVariantMap& map, int depth)
    {
        if (depth > kDeepest)
            return false;
        m_out.append(u'{');
        bool first = true;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            for (const QChar c : it.key()) {
                if (c.unicode() >= 0x80)
                    return false;
            }
            if (!first)
                m_out.append(u',');
            first = false;
            if (!string(it.key()))
                return false;
            m_out.append(u':');
            if (!value(it.value(), depth))
                return false;
        }
        m_out.append(u'}');
        return true;
    }

    QString take() { return std::move(m_out); }

private:
    template<typename List>
    bool array(const List& list, int depth)
    {
        if (depth > kDeepest)
            return false;
        m_out.append(u'[');
        bool first = true;
        for (const auto& item : list) {
            if (!first)
                m_out.append(u',');
            first = false;
            if (!value(QVariant(item), depth))
                return false;
        }
        m_out.append(u']');
        return true;
    }

    bool value(const QVariant& item, int depth)
    {
        switch (item.typeId()) {
        case QMetaType::QString:
            return string(item.toString());
        case QMetaType::Bool:
            m_out.append(item.toBool() ? QLatin1String("true") : QLatin1String("false"));
            return true;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            m_out.append(QString::number(item.toLongLong()));
            return true;
        case QMetaType::ULongLong:
            if (item.toULongLong() > static_cast<quint64>(std::numeric_limits<qint64>::max()))
                return false;
            m_out.append(QString::number(item.toLongLong()));
            return true;
        case QMetaType::Double: {
            // Written by Qt itself: which numbers it writes as whole ones, and how.
            const QByteArray one = QJsonDocument(QJsonArray{QJsonValue::fromVariant(item)}).toJson(QJsonDocument::Compact);
            m_out.append(QString::fromLatin1(one.mid(1, one.size() - 2)));
            return true;
        }
        case QMetaType::QVariantMap:
            return object(item.toMap(), depth + 1);
        case QMetaType::QVariantList:
            return array(item.toList(), depth + 1);
        case QMetaType::QStringList:
            return array(item.toStringList(), depth + 1);
        default:
            return false;
        }
    }

    bool string(const QString& text)
    {
        static constexpr char kHex[] = "0123456789abcdef";
        m_out.append(u'"');
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 0x20 && u != '"' && u != '\\') {
                if (isSurrogate(u))
                    return false;
                m_out.append(c);
                continue;
            }
            m_out.append(u'\\');
            switch (u) {
            case '"':
                m_out.append(u'"');
                break;
            case '\\':
                m_out.append(u'\\');
                break;
            case 0x8:
                m_out.append(u'b');
                break;
            case 0xc:
                m_out.append(u'f');
                break;
            case 0xa:
                m_out.append(u'n');
                break;
            case 0xd:
                m_out.append(u'r');
                break;
            case 0x9:
                m_out.append(u't');
                break;
            default:
                m_out.append(QLatin1String("u00"));
                m_out.append(QChar(kHex[u >> 4]));
                m_out.append(QChar(kHex[u & 0xf]));
                break;
            }
        }
        m_out.append(u'"');
        return true;
    }

    QString m_out;
};

} // namespace

QVariant read(QStringView text)
{
    QVariant out;
    switch (Reader(text).document(out)) {
    case Reader::Outcome::Read:
        return out;
    case Reader::Outcome::Invalid:
        return {};
    case Reader::Outcome::NotMine:
        break;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    return document.toVariant();
}

QString writeCompact(const QVariantMap& map)
{
    Writer writer;
    if (writer.object(map, 1))
        return writer.take();
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

} // namespace TRVJsonText
