#include "TRVBodyCoding.h"

#include "TEA.h"

#include <QStringDecoder>

#include <array>
#include <cstring>

namespace TRVBodyCoding {

namespace {

// Whether a byte goes into a form body as it is: the unreserved characters of a URI.
constexpr std::array<bool, 256> kUnreserved = [] {
    std::array<bool, 256> unreserved{};
    for (int c = 0; c < 256; ++c)
        unreserved[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '.' || c == '_' || c == '~';
    return unreserved;
}();

// The value of each letter of the Base64 alphabet; -1 for every other byte.
constexpr std::array<qint8, 256> kBase64Values = [] {
    std::array<qint8, 256> values{};
    values.fill(-1);
    for (int i = 0; i < 26; ++i) {
        values['A' + i] = static_cast<qint8>(i);
        values['a' + i] = static_cast<qint8>(26 + i);
    }
    for (int i = 0; i < 10; ++i)
        values['0' + i] = static_cast<qint8>(52 + i);
    values['+'] = 62;
    values['/'] = 63;
    return values;
}();

} // namespace

int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<QString> fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray percentEscape(QByteArrayView utf8)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Sized once: each escaped byte takes two more.
    qsizetype escapes = 0;
    for (const char c : utf8)
        escapes += kUnreserved[static_cast<unsigned char>(c)] ? 0 : 1;
    QByteArray escaped(utf8.size() + 2 * escapes, Qt::Uninitialized);
    char* out = escaped.data();
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (kUnreserved[byte]) {
            *out++ = c;
        } else {
            *out++ = '%';
            *out++ = kHex[byte >> 4];
            *out++ = kHex[byte & 0x0f];
        }
    }
    return escaped;
}

std::optional<QByteArray> unescapeBytes(QByteArrayView text)
{
    qsizetype i = text.indexOf('%');
    if (i < 0)
        return text.toByteArray();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    std::memcpy(out, text.data(), static_cast<size_t>(i));
    out += i;
    for (; i < text.size(); ++i) {
        if (text[i] != '%') {
            *out++ = text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(static_cast<unsigned char>(text[i + 1]));
        const int low = hexValue(static_cast<unsigned char>(text[i + 2]));
        if (high < 0 || low < 0)
            return std::nullopt;
        *out++ = static_cast<char>(high * 16 + low);
        i += 2;
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

std::optional<QString> percentUnescape(QByteArrayView text)
{
    const std::optional<QByteArray> bytes = unescapeBytes(text);
    if (!bytes)
        return std::nullopt;
    return fromUtf8(*bytes);
}

QByteArray base64Encode(const QByteArray& bytes)
{
    return bytes.toBase64();
}

// Qt's own decoder skips characters it does not know; the server's replies must
// be refused instead, so this one reads the letters itself, in one pass.
std::optional<QByteArray> base64Decode(QByteArrayView text)
{
    if (text.isEmpty() || text.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    if (text.endsWith('='))
        padding = text.endsWith("==") ? 2 : 1;
    const qsizetype letters = text.size() - padding;
    QByteArray bytes(letters * 3 / 4, Qt::Uninitialized);
    char* out = bytes.data();
    quint32 bits = 0;
    int pending = 0;
    for (qsizetype i = 0; i < letters; ++i) {
        const qint8 value = kBase64Values[static_cast<unsigned char>(text[i])];
        if (value < 0)
            return std::nullopt;
        bits = (bits << 6) | static_cast<quint32>(value);
        if (++pending == 4) {
            *out++ = static_cast<char>(bits >> 16);
            *out++ = static_cast<char>(bits >> 8);
            *out++ = static_cast<char>(bits);
            bits = 0;
            pending = 0;
        }
    }
    // One "=" leaves three letters (two bytes), two leave two (one byte); the
    // bits past the last byte are not looked at.
    if (pending == 3) {
        *out++ = static_cast<char>(bits >> 10);
        *out++ = static_cast<char>(bits >> 2);
    } else if (pending == 2) {
        *out++ = static_cast<char>(bits >> 4);
    }
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> encodeData(const QString& text, bool encrypt)
{
    if (text.isEmpty())
        return std::nullopt;
    QByteArray bytes = text.toUtf8();
    if (!encrypt)
        return bytes;
    const std::optional<QByteArray> cipher = TEA_encrypt(bytes);
    if (!cipher || cipher->isEmpty())
        return std::nullopt;
    return base64Encode(*cipher);
}

std::optional<QString> decodeData(const QByteArray& data, bool encrypt)
{
    if (data.isEmpty())
        return std::nullopt;
    if (!encrypt)
        return fromUtf8(data);
    // Unescaping a text without "%" leaves it as it is, so both forms of the reply pass.
    // The Base64 check refuses any byte outside ASCII, so the unescaped bytes need
    // not be read as UTF-8 first; only the byte-order mark that reading would
    // drop from the front is dropped here too.
    const std::optional<QByteArray> base64 = unescapeBytes(data);
    if (!base64)
        return std::nullopt;
    QByteArrayView base64Text(*base64);
    if (base64Text.startsWith("\xEF\xBB\xBF"))
        base64Text = base64Text.sliced(3);
    const std::optional<QByteArray> cipher = base64Decode(base64Text);
    if (!cipher)
        return std::nullopt;
    const std::optional<QByteArray> message = TEA_decrypt(*cipher);
    if (!message || message->isEmpty())
        return std::nullopt;
    return fromUtf8(*message);
}

std::optional<QByteArray> requestBody(const QString& json, bool encrypt)
{
    const std::optional<QByteArray> coded = encodeData(QStringLiteral("params=") + json, encrypt);
    if (!coded)
        return std::nullopt;
    return percentEscape(*coded);
}

} // namespace TRVBodyCoding
