#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace devserver {

// A request body read back the way the company's server reads it.
struct DecodedCall
{
    bool ok = false;
    QString error;          // why the body could not be read (when not ok)
    bool enciphered = true; // TEA and Base64 under the escapes, or the plain "params=" text
    QString json;           // the envelope text exactly as sent after "params="
    QString method;
    bool hasParams = false; // "requstParams" present (methods without parameters leave it out)
    QVariantMap params;
};

namespace WireCodec {

// Reads a request body: percent escapes over either the Base64 of the TEA
// cipher text of "params=" + JSON, or over the "params=" text itself.
// Every byte on the wire must be an unreserved character or a %XX escape: a
// client that forgets to escape "+", "/" or "=" is refused here, as a form
// decoder on the real server would corrupt its body.
DecodedCall decodeRequest(const QByteArray& body);

// A reply body: enciphered, the Base64 of the TEA cipher text of the JSON
// text (escaped unless `escaped` is false); plain, the JSON text itself.
QByteArray encodeReply(const QByteArray& json, bool enciphered, bool escaped = true);

} // namespace WireCodec

} // namespace devserver
