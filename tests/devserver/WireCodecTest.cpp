/*
 * Holds the request decoder and the reply encoder to stored bodies from the fixture file, not to
 * each other, so a mistake shared by both directions can't cancel itself out. Good requests are
 * decoded and compared with their JSON text, bad ones must be refused with a matching error text,
 * and replies must equal the stored bytes in three output forms.
 */
#include "WireFixtures.h"
#include "wire/WireCodec.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using devserver::DecodedCall;
namespace WireCodec = devserver::WireCodec;

TEST(WireCodec, ReadsHandBuiltRequestBodies)
{
    const auto cases = wire_fixtures::requests();
    // Without this an empty list would let the loop pass with nothing checked, for instance when
    // the fixture file doesn't parse.
    ASSERT_FALSE(cases.isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const DecodedCall call = WireCodec::decodeRequest(c.body);
        ASSERT_TRUE(call.ok) << call.error.toStdString();
        EXPECT_EQ(call.json, c.json);
        EXPECT_EQ(call.enciphered, c.enciphered);
        // The expected fields come from the case's own JSON, so a new request fixture needs no
        // extra expectations here.
        const QJsonObject envelope = QJsonDocument::fromJson(c.json.toUtf8()).object();
        EXPECT_EQ(call.method, envelope.value(QStringLiteral("method")).toString());
        EXPECT_EQ(call.hasParams, envelope.contains(QStringLiteral("requstParams")));
        // An absent key reads as an empty object, so a request without parameters must decode to
        // an empty map.
        EXPECT_EQ(call.params, envelope.value(QStringLiteral("requstParams")).toObject().toVariantMap());
    }
}

TEST(WireCodec, KeepsMultiByteTextAndQuotesOfTheParameters)
{
    const DecodedCall call = WireCodec::decodeRequest(wire_fixtures::request(QStringLiteral("chinese and quotes")).body);
    ASSERT_TRUE(call.ok);
    // The value mixes multi-byte text and quotes with + / = & %, which have a meaning of their own
    // in Base64, form data or percent escapes.
    EXPECT_EQ(call.params.value(QStringLiteral("memNo")).toString(), QStringLiteral("西安 Xi'an \"q\" +/=&%"));
}

TEST(WireCodec, RefusesBodiesThatBreakTheCoding)
{
    // Each hand-built bad body must fail for its own reason, not an earlier one.
    const QMap<QString, QString> expectedReason = {
        {QStringLiteral("empty body"), QStringLiteral("empty")},
        {QStringLiteral("not base64"), QStringLiteral("Base64")},
        {QStringLiteral("bad padding"), QStringLiteral("Base64")},
        {QStringLiteral("malformed escape"), QStringLiteral("escape")},
        {QStringLiteral("cut escape"), QStringLiteral("escape")},
        {QStringLiteral("base64 left unescaped"), QStringLiteral("not escaped")},
        {QStringLiteral("length not a multiple of 8"), QStringLiteral("multiple of 8")},
        {QStringLiteral("count byte 9"), QStringLiteral("count byte")},
        {QStringLiteral("count byte 8 leaves nothing"), QStringLiteral("count byte")},
        {QStringLiteral("negative count byte"), QStringLiteral("count byte")},
        {QStringLiteral("not utf-8 inside"), QStringLiteral("UTF-8")},
        {QStringLiteral("no params prefix"), QStringLiteral("params=")},
        {QStringLiteral("not json"), QStringLiteral("not JSON")},
        {QStringLiteral("json array"), QStringLiteral("not a JSON object")},
        {QStringLiteral("no method"), QStringLiteral("no \"method\"")},
        {QStringLiteral("method not a text"), QStringLiteral("no \"method\"")},
        {QStringLiteral("params not an object"), QStringLiteral("requstParams")},
        {QStringLiteral("plain form without json"), QStringLiteral("not JSON")},
    };
    // Together with the two checks on names, this makes the table and the fixtures match one to
    // one: an unknown fixture stops the test in the loop, a missing one leaves this set smaller
    // than the table.
    QSet<QString> seen;
    for (const auto& c : wire_fixtures::bad()) {
        SCOPED_TRACE(c.name.toStdString());
        ASSERT_TRUE(expectedReason.contains(c.name)) << "a bad fixture without an expected reason";
        seen.insert(c.name);
        const DecodedCall call = WireCodec::decodeRequest(c.body);
        EXPECT_FALSE(call.ok);
        // Only a fragment of the error has to match, but case counts: "not JSON" doesn't accept
        // "not a JSON object", so the two refusals stay apart.
        EXPECT_TRUE(call.error.contains(expectedReason.value(c.name))) << call.error.toStdString();
    }
    EXPECT_EQ(seen.size(), expectedReason.size()) << "an expected reason without its fixture";
}

TEST(WireCodec, CodesRepliesAsTheReferenceDoes)
{
    const auto cases = wire_fixtures::replies();
    ASSERT_FALSE(cases.isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The third argument is left out here, so this also fixes escaping as the default.
        EXPECT_EQ(WireCodec::encodeReply(c.json.toUtf8(), true), c.escaped);
        EXPECT_EQ(WireCodec::encodeReply(c.json.toUtf8(), true, /*escaped=*/false), c.base64);
        // With enciphering off the reply must come back as the JSON bytes, unchanged.
        EXPECT_EQ(WireCodec::encodeReply(c.json.toUtf8(), false), c.json.toUtf8());
    }
}
