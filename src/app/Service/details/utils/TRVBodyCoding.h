#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The coding of request and reply bodies: UTF-8, TEA, Base64 and percent escapes.
// Pure functions over the read-only key: safe on any number of threads at once.
namespace TRVBodyCoding {

// The body before escaping: with `encrypt`, the Base64 text (ASCII bytes) of the
// cipher text of the text's UTF-8 bytes; without, the UTF-8 bytes. None for an
// empty text or a failure of the cipher.
std::optional<QByteArray> encodeData(const QString& text, bool encrypt);

// A reply body back to its text: with `encrypt`, unescape, Base64-decode,
// decipher and read as UTF-8; without, read the bytes as UTF-8 unchanged.
// None on any failure. The server may send the Base64 text escaped or not.
std::optional<QString> decodeData(const QByteArray& data, bool encrypt);

// Escapes every byte of UTF-8 text outside A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex).
QByteArray percentEscape(QByteArrayView utf8);
// Replaces every %XX by its byte and reads the result as UTF-8; none for a
// malformed escape or invalid UTF-8.
std::optional<QString> percentUnescape(QByteArrayView text);
// The same bytes, not read as UTF-8; none for a malformed escape.
std::optional<QByteArray> unescapeBytes(QByteArrayView text);

// The value of a hexadecimal digit (either case); -1 for any other character.
int hexValue(char16_t c);

// Strict UTF-8: none for bytes that are not well-formed UTF-8.
std::optional<QString> fromUtf8(QByteArrayView bytes);

// RFC 4648 Base64, standard alphabet, "=" padding, no line breaks.
QByteArray base64Encode(const QByteArray& bytes);
// Strict: none for characters outside the alphabet (line breaks and non-ASCII
// included), wrong padding or an empty result.
std::optional<QByteArray> base64Decode(QByteArrayView text);

// The whole request body as sent on the wire: "params=" + JSON, coded and escaped.
std::optional<QByteArray> requestBody(const QString& json, bool encrypt);

} // namespace TRVBodyCoding
