#pragma once

#include "handlers/MethodTable.h"
#include "server/DevServer.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <functional>

// While it lives, the stand-in server answers `method` with what `answer`
// makes of the call, given the method's own handler; the method answers as
// before once it goes.
class ScopedMethodAnswer
{
public:
    using Answer = std::function<QJsonObject(const devserver::Call&, devserver::Store&, const devserver::Handler&)>;
    ScopedMethodAnswer(devserver::DevServer& server, const QString& method, const Answer& answer)
        : m_server(server), m_method(method)
    {
        const devserver::MethodEntry* entry = server.methods().find(method);
        EXPECT_TRUE(entry) << method.toStdString();
        if (entry)
            m_real = *entry;
        server.methods().add(
            method,
            [answer, real = m_real.handler](const devserver::Call& call, devserver::Store& store) {
                return answer(call, store, real);
            },
            m_real.enciphered);
    }
    ~ScopedMethodAnswer() { m_server.methods().add(m_method, m_real.handler, m_real.enciphered); }
    ScopedMethodAnswer(const ScopedMethodAnswer&) = delete;
    ScopedMethodAnswer& operator=(const ScopedMethodAnswer&) = delete;

private:
    devserver::DevServer& m_server;
    QString m_method;
    devserver::MethodEntry m_real;
};
