/*
 * Checks how raw bytes become HTTP requests, without a socket or a running server. Bytes are
 * gathered in a buffer that the caller owns; each take() removes one complete request from its
 * front, asks for more bytes, or fails with an HTTP status and a reason. The first test covers
 * single heads and bodies against small limits, the second drives one parser through a stream cut
 * at different places. The last two look at the finished request: how its headers are found and
 * whether the connection stays open after it.
 */
#include "http/HttpParser.h"

#include <gtest/gtest.h>

using devserver::HttpParser;
using devserver::HttpRequest;
using State = HttpParser::State;

namespace {

// A head may have 256 bytes and a body 64. Limits this small let a declared length of 65 and a
// header of 300 bytes overstep them without large test data.
HttpParser smallParser() { return HttpParser(HttpParser::Limits{256, 64}); }

} // namespace

TEST(HttpParser, ReadsOrRefusesEachKindOfHead)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        State state;
        // The HTTP status to refuse with; 0 wherever the parser has not failed.
        int status;
    };
    // Bytes that merely stop early must give NeedMore, since the rest may still arrive. A declared
    // length of 65 is refused with 413 before a byte of the body is there, and an endless head
    // with 431 before its end is seen. The twenty-digit length does not fit 64 bits, so it counts
    // as malformed, 400, and not as too large.
    const Case cases[] = {
        {"post with body", "POST /appTrv HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", State::Complete, 0},
        {"get without body", "GET /_debug/requests HTTP/1.1\r\nHost: x\r\n\r\n", State::Complete, 0},
        {"http/1.0", "POST / HTTP/1.0\r\nContent-Length: 0\r\n\r\n", State::Complete, 0},
        {"head not finished", "POST /appTrv HTTP/1.1\r\nContent-Len", State::NeedMore, 0},
        {"body not finished", "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\nab", State::NeedMore, 0},
        {"bare line feeds", "POST / HTTP/1.1\nContent-Length: 0\r\n\r\n", State::Failed, 400},
        {"two spaces in request line", "POST  / HTTP/1.1\r\n\r\n", State::Failed, 400},
        {"target not a path", "POST appTrv HTTP/1.1\r\n\r\n", State::Failed, 400},
        {"unknown version", "POST / HTTP/2.0\r\n\r\n", State::Failed, 400},
        {"header without colon", "POST / HTTP/1.1\r\nContent-Length 3\r\n\r\n", State::Failed, 400},
        {"space in header name", "POST / HTTP/1.1\r\nContent Length: 3\r\n\r\n", State::Failed, 400},
        {"control byte in value", QByteArray("POST / HTTP/1.1\r\nX: a\x01z\r\n\r\n"), State::Failed, 400},
        {"negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", State::Failed, 400},
        {"length with letters", "POST / HTTP/1.1\r\nContent-Length: 12a\r\n\r\n", State::Failed, 400},
        {"two different lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", State::Failed, 400},
        {"chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", State::Failed, 400},
        {"body over the limit", "POST / HTTP/1.1\r\nContent-Length: 65\r\n\r\n", State::Failed, 413},
        {"huge length", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", State::Failed, 400},
        {"head over the limit", "POST / HTTP/1.1\r\nX: " + QByteArray(300, 'a'), State::Failed, 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // take() changes the buffer it is given, so each case works on a copy.
        QByteArray buffer = c.bytes;
        const HttpParser::Result result = smallParser().take(buffer);
        EXPECT_EQ(result.state, c.state);
        EXPECT_EQ(result.status, c.status);
        if (c.state == State::Failed) {
            EXPECT_FALSE(result.reason.isEmpty());
        }
    }
}

TEST(HttpParser, TakesPipelinedRequestsOneAtATimeFromAnyChunking)
{
    // The header names are in small letters here and looked up in capitals below, as names must
    // match in either case. The second request has no length and so no body.
    const QByteArray stream = "POST /a HTTP/1.1\r\ncontent-length: 2\r\nregion_code: CN\r\n\r\nxy"
                              "GET /b?method=m HTTP/1.1\r\n\r\n";
    // Byte by byte and all at once give the same two requests.
    for (const int chunk : {1, 7, int(stream.size())}) {
        SCOPED_TRACE(chunk);
        HttpParser parser;
        QByteArray buffer;
        QList<HttpRequest> taken;
        for (qsizetype at = 0; at < stream.size(); at += chunk) {
            // mid() stops at the end of the stream, so the last piece may be shorter than the
            // others.
            buffer += stream.mid(at, chunk);
            // One piece can complete more than one request. With the whole stream in the buffer
            // the first take() gives the POST and leaves the GET, the second gives the GET, and
            // the third finds nothing and ends the loop.
            for (;;) {
                HttpParser::Result result = parser.take(buffer);
                // Stopping here matters for the loop too, which ends on NeedMore alone and would
                // go on appending after a failure.
                ASSERT_NE(result.state, State::Failed);
                if (result.state == State::NeedMore)
                    break;
                taken.append(result.request);
            }
        }
        ASSERT_EQ(taken.size(), 2);
        EXPECT_TRUE(buffer.isEmpty());
        EXPECT_EQ(taken[0].method, "POST");
        EXPECT_EQ(taken[0].path(), "/a");
        EXPECT_EQ(taken[0].body, "xy");
        EXPECT_EQ(taken[0].header("REGION_CODE"), "CN");
        EXPECT_EQ(taken[1].path(), "/b");
        EXPECT_EQ(taken[1].query(), "method=m");
        EXPECT_TRUE(taken[1].body.isEmpty());
    }
}

// Both give an empty value, so a caller that must tell them apart has to ask hasHeader().
TEST(HttpParser, TellsAnEmptyHeaderFromAMissingOne)
{
    QByteArray buffer = "POST / HTTP/1.1\r\ncarrier:\r\nContent-Length: 0\r\n\r\n";
    const HttpRequest request = HttpParser().take(buffer).request;
    EXPECT_TRUE(request.hasHeader("carrier"));
    EXPECT_EQ(request.header("carrier"), QByteArray(""));
    EXPECT_FALSE(request.hasHeader("model"));
}

TEST(HttpRequest, KeepsTheConnectionAsTheVersionAndHeaderSay)
{
    struct Case
    {
        const char* version;
        const char* connection; // nullptr: no header
        bool keepAlive;
    };
    // Version 1.1 stays open unless told to close, 1.0 closes unless told to stay open, and the
    // header's value counts in capitals or small letters.
    const Case cases[] = {
        {"HTTP/1.1", nullptr, true},      {"HTTP/1.1", "close", false},   {"HTTP/1.1", "Close", false},
        {"HTTP/1.1", "keep-alive", true}, {"HTTP/1.0", nullptr, false},   {"HTTP/1.0", "Keep-Alive", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + (c.connection ? c.connection : "-"));
        HttpRequest request;
        request.version = c.version;
        if (c.connection)
            request.headers.append(qMakePair(QByteArray("Connection"), QByteArray(c.connection)));
        EXPECT_EQ(request.keepAlive(), c.keepAlive);
    }
}
