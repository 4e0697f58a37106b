/*
 * Answers lookups on a parsed request and builds the head of a response. header() is the base of
 * hasHeader() and keepAlive(), and a null array from it means that no such header was sent. head()
 * sizes Content-Length from the body, so the body must be final before the head is built.
 */
#include "http/HttpMessage.h"

namespace devserver {

QByteArray HttpRequest::header(QByteArrayView name) const
{
    for (const HttpHeader& h : headers) {
        // A header sent with an empty value comes back as empty but not null; otherwise
        // hasHeader(), which tests for null, would call it absent.
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second.isNull() ? QByteArray("") : h.second;
    }
    return {};
}

bool HttpRequest::hasHeader(QByteArrayView name) const { return !header(name).isNull(); }

QByteArray HttpRequest::path() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? target : target.left(mark);
}

QByteArray HttpRequest::query() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

bool HttpRequest::keepAlive() const
{
    // With no Connection header this is empty and equals neither word below, so the version
    // decides: 1.0 closes, anything else stays open.
    const QByteArray connection = header("Connection").trimmed().toLower();
    if (version == "HTTP/1.0")
        return connection == "keep-alive";
    return connection != "close";
}

HttpResponse HttpResponse::text(int status, const QByteArray& text)
{
    HttpResponse response;
    response.status = status;
    response.body = text;
    return response;
}

HttpResponse HttpResponse::json(const QByteArray& json)
{
    HttpResponse response;
    response.contentType = "application/json; charset=utf-8";
    response.body = json;
    return response;
}

QByteArray HttpResponse::head(bool keepAlive) const
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    head += "\r\n";
    return head;
}

QByteArray HttpResponse::reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace devserver
