/*
 * Turns request bodies into calls and JSON replies into bodies. A request is checked byte by byte,
 * unescaped, and then either read at once as plain text or taken through Base64 and TEA first;
 * both ways end in readEnvelope(). Replies go through the same layers in the opposite order.
 */
#include "wire/WireCodec.h"

#include "Service/details/utils/TEA.h"
#include "Service/details/utils/TRVBodyCoding.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace devserver::WireCodec {

namespace {

const QString kPrefix = QStringLiteral("params=");

bool isWireByte(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    // The percent sign passes here as the start of an escape; whether two hex digits follow is
    // left to the unescaping.
    return c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
}

// Starts from a fresh DecodedCall, so a refused call carries no half-read method or parameters,
// and its enciphered flag is back at the default.
DecodedCall refuse(QString reason)
{
    DecodedCall call;
    call.error = std::move(reason);
    return call;
}

DecodedCall readEnvelope(const QString& text, bool enciphered)
{
    if (!text.startsWith(kPrefix))
        return refuse(QStringLiteral("the text does not start with \"params=\""));
    DecodedCall call;
    call.enciphered = enciphered;
    call.json = text.mid(kPrefix.size());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(call.json.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("not JSON after \"params=\": %1").arg(parseError.errorString()));
    if (!document.isObject())
        return refuse(QStringLiteral("the envelope is not a JSON object"));
    const QJsonObject envelope = document.object();
    if (!envelope.value(QStringLiteral("method")).isString())
        return refuse(QStringLiteral("the envelope has no \"method\" text"));
    call.method = envelope.value(QStringLiteral("method")).toString();
    const QJsonValue params = envelope.value(QStringLiteral("requstParams"));
    // A missing key is a call without parameters, while an explicit null is not undefined and is
    // refused as no object.
    if (!params.isUndefined()) {
        if (!params.isObject())
            return refuse(QStringLiteral("\"requstParams\" is not an object"));
        call.hasParams = true;
        call.params = params.toObject().toVariantMap();
    }
    call.ok = true;
    return call;
}

} // namespace

DecodedCall decodeRequest(const QByteArray& body)
{
    if (body.isEmpty())
        return refuse(QStringLiteral("empty body"));
    // This has to look at the raw bytes, because after unescaping a bare "+" and a "%2B" could no
    // longer be told apart. A bare "+" at index 5 is reported as byte 0x2b at 5.
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (!isWireByte(body[i]))
            return refuse(QStringLiteral("byte 0x%1 at %2 is not escaped")
                              .arg(static_cast<unsigned char>(body[i]), 2, 16, QLatin1Char('0'))
                              .arg(i));
    }
    const std::optional<QString> unescaped = TRVBodyCoding::percentUnescape(body);
    if (!unescaped)
        return refuse(QStringLiteral("malformed percent escape or invalid UTF-8"));
    // Base64 has "=" only as padding at its end, so the one padded text with this prefix is
    // "params==", which decodes to 4 bytes and could not be whole cipher blocks.
    if (unescaped->startsWith(kPrefix))
        return readEnvelope(*unescaped, false);

    const std::optional<QByteArray> cipher = TRVBodyCoding::base64Decode(unescaped->toUtf8());
    if (!cipher)
        return refuse(QStringLiteral("not Base64"));
    // TEA works on blocks of 8 bytes, so 12 bytes, for instance, mean a body cut short or altered.
    if (cipher->size() % 8 != 0)
        return refuse(QStringLiteral("cipher text of %1 bytes is not a multiple of 8").arg(cipher->size()));
    const std::optional<QByteArray> message = TEA_decrypt(*cipher);
    if (!message)
        return refuse(QStringLiteral("the cipher text does not decipher (count byte out of range)"));
    const std::optional<QString> text = TRVBodyCoding::fromUtf8(*message);
    if (!text)
        return refuse(QStringLiteral("the deciphered text is not UTF-8"));
    return readEnvelope(*text, true);
}

QByteArray encodeReply(const QByteArray& json, bool enciphered, bool escaped)
{
    if (!enciphered)
        return json;
    const std::optional<QByteArray> cipher = TEA_encrypt(json);
    // An empty result tells the caller that enciphering failed.
    if (!cipher)
        return {};
    // 16 bytes of cipher text become 24 characters ending in "==", and escaping covers such signs.
    const QByteArray base64 = TRVBodyCoding::base64Encode(*cipher);
    return escaped ? TRVBodyCoding::percentEscape(base64) : base64;
}

} // namespace devserver::WireCodec
