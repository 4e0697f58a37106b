#pragma once

#include "RawHttp.h"
#include "server/DevServer.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <memory>

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// The envelope of a route query, as the client builds it.
QString waybillQueryJson(const QString& number = QStringLiteral("612345678901"));
// The query of the sample waybill with a route.
inline const QString kQueryJson = waybillQueryJson();
// A request body coded by the client's own coder.
QByteArray codedBody(const QString& json, bool enciphered = true);

// The reply envelope read back with the client's coder; empty when it does not decode.
QJsonObject envelopeOf(const rawhttp::Reply& reply, bool enciphered = true);

// The ten header fields as the application sends them.
HeaderList deviceHeaders(const QByteArray& region = "CN", const QByteArray& language = "zh_CN");

// A seeded server on a free port in the test's home folder.
class ServerTest : public testing::Test
{
protected:
    void SetUp() override;

    devserver::DevServer& server() { return *m_server; }
    quint16 port() const { return m_server->port(); }

    // Posts the envelope `json`, coded by the client's own coder.
    rawhttp::Reply call(const QString& json, const HeaderList& headers = deviceHeaders(), bool enciphered = true);

    devserver::ServerConfig m_config;
    std::unique_ptr<devserver::DevServer> m_server;
};
