#pragma once

#include "http/HttpMessage.h"

#include <QString>

namespace devserver {

// Reads HTTP/1.x requests from a connection's bytes, one at a time, within
// fixed bounds. Bodies need a Content-Length: the client sends whole bodies,
// and refusing chunked transfer keeps the bounds simple to enforce.
class HttpParser
{
public:
    struct Limits
    {
        qsizetype maxHeaderBytes = 64 * 1024;
        qsizetype maxBodyBytes = 16 * 1024 * 1024;
    };

    enum class State { NeedMore, Complete, Failed };

    struct Result
    {
        State state = State::NeedMore;
        HttpRequest request; // when Complete
        int status = 0;      // when Failed: 400, 413 or 431
        QString reason;      // when Failed: for the log
    };

    HttpParser() = default;
    explicit HttpParser(Limits limits) : m_limits(limits) {}

    // Takes the first whole request out of `buffer` and removes its bytes.
    // After Failed the connection cannot be read on: the framing is lost.
    Result take(QByteArray& buffer) const;

private:
    Result parseHead(const QByteArray& head) const;

    Limits m_limits;
};

} // namespace devserver
