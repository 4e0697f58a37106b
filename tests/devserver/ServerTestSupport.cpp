/*
 * Starts the seeded server for the tests and carries JSON envelopes to it and back. A call runs
 * from codedBody() through a raw HTTP post to "/appTrv", and envelopeOf() decodes the reply;
 * `enciphered` must be the same on both sides.
 */
#include "ServerTestSupport.h"

#include "Service/details/utils/TRVBodyCoding.h"
#include "TestSupport.h"

#include <QJsonDocument>

QString waybillQueryJson(const QString& number)
{
    // The number is inserted as it is, without JSON escaping, so it must hold no quotes or
    // backslashes.
    return QStringLiteral(R"({"method":"waybill.querywaybill","requstParams":{"waybillNo":"%1","memNo":""}})").arg(number);
}

QByteArray codedBody(const QString& json, bool enciphered)
{
    const std::optional<QByteArray> body = TRVBodyCoding::requestBody(json, enciphered);
    // A coding failure is recorded here, yet the test goes on with an empty body.
    EXPECT_TRUE(body.has_value());
    return body.value_or(QByteArray());
}

HeaderList deviceHeaders(const QByteArray& region, const QByteArray& language)
{
    return {
        {"region_code", region},   {"language_code", language}, {"screen_size", "320x568"},
        {"platform", "iOS"},       {"client_ver", "1.0.0"},     {"protocol_ver", "1.0.0"},
        {"model", "simulator"},    {"carrier", "中国移动"},     {"deviceId", "D3V1C3-0001"},
        {"sessionId", "jolvanp"},
    };
}

void ServerTest::SetUp()
{
    m_config.dataDir = testing_support::homeFolder() + QStringLiteral("/devserver");
    m_config.seed = true;
    m_server = std::make_unique<devserver::DevServer>(m_config);
    // Port 0 lets the system choose a free port; the tests read it back through port().
    ASSERT_TRUE(m_server->start(0)) << m_server->errorString().toStdString();
}

rawhttp::Reply ServerTest::call(const QString& json, const HeaderList& headers, bool enciphered)
{
    return rawhttp::exchange(port(), rawhttp::post(codedBody(json, enciphered), "/appTrv", headers));
}

QJsonObject envelopeOf(const rawhttp::Reply& reply, bool enciphered)
{
    const std::optional<QString> text = TRVBodyCoding::decodeData(reply.body, enciphered);
    if (!text)
        return {};
    return QJsonDocument::fromJson(text->toUtf8()).object();
}
