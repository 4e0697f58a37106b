#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace devserver {

using HttpHeader = QPair<QByteArray, QByteArray>;

// One parsed HTTP/1.x request, as the connection received it.
struct HttpRequest
{
    QByteArray method;  // "POST"
    QByteArray target;  // "/appTrv?x=1"
    QByteArray version; // "HTTP/1.1"
    QList<HttpHeader> headers;
    QByteArray body;

    // The first header of that name (names compare without case); none gives a null array.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
    QByteArray path() const;  // the target without its query
    QByteArray query() const; // what follows "?", or empty
    // HTTP/1.1 keeps the connection unless told to close; HTTP/1.0 only when asked to keep it.
    bool keepAlive() const;
};

// One response; serialize() adds Content-Length and Connection.
struct HttpResponse
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;

    static HttpResponse text(int status, const QByteArray& text);
    static HttpResponse json(const QByteArray& json);

    QByteArray head(bool keepAlive) const;
    QByteArray serialize(bool keepAlive) const { return head(keepAlive) + body; }
    static QByteArray reasonPhrase(int status);
};

} // namespace devserver
