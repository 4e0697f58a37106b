#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// HTTP goes through Qt Network, which brings the Kerberos, proxy and resolver
// libraries with it: loading and linking them is a good part of what a start
// costs beyond a bare window. It lives in a library of its own, loaded by the
// first exchange (on whichever thread makes it), so that starting the program
// never pays for it. These classes are all the program and that library know
// of each other: plain C++ and Qt's value types, no signals.

// What an exchange sends. The URL has been checked by the caller: absolute,
// with a host.
struct HttpRequest
{
    QString url;
    QByteArray method; // "GET" or "POST"
    QList<std::pair<QByteArray, QByteArray>> headerFields;
    QByteArray body;
    // A transfer without a byte moving for this long breaks off (a transport
    // error); 0: never.
    int transferTimeoutMs = 0;
};

// How an exchange ended.
struct HttpOutcome
{
    // The network layer's own error code (0: none) and its description. An
    // HTTP error status is reported here as well, with `errorIsStatusOnly`.
    int errorCode = 0;
    QString errorString;
    // The answer's HTTP status; 0 when no answer came.
    int status = 0;
    // True when the error says only that the status is an error one: the
    // exchange itself worked and the body came.
    bool errorIsStatusOnly = false;
};

// One exchange under way. Deleting it breaks the exchange off and calls
// nothing more.
class HttpExchange
{
public:
    virtual ~HttpExchange() = default;
};

class HttpTransport
{
public:
    // Called on the thread that started the exchange, from its event loop.
    struct Callbacks
    {
        // A response's head came (again after a redirect): what came before is void.
        std::function<void()> response;
        // A part of the body.
        std::function<void(const QByteArray&)> data;
        // The end, once; the rest of the body has come through `data` before.
        std::function<void(const HttpOutcome&)> finished;
    };
    // Whose connections an exchange goes through.
    enum class Connections {
        Own,    // its own, gone with it
        Thread, // the calling thread's, kept until the thread ends and taking no cookies, so that
                // consecutive exchanges with one server reuse a connection and none carries
                // what another's answer set (for worker threads only)
    };

    virtual ~HttpTransport() = default;
    // Starts an exchange on the calling thread's event loop.
    virtual std::unique_ptr<HttpExchange> start(const HttpRequest& request, Callbacks callbacks,
                                                Connections connections) = 0;
};

// The library's one exported function, by this name; the transport it returns
// lives as long as the process and may be used from any thread.
using HttpTransportFactory = HttpTransport* (*)();
inline constexpr const char* HttpTransportFactoryName = "trvHttpTransport";

// The transport, its library loaded at the first call (from any thread); null
// (with one warning) when the library cannot be found or loaded: then no
// exchange can be made.
HttpTransport* httpTransport();
// Whether the library has been loaded in this process.
bool httpTransportLoaded();

} // namespace platform
