// Any bytes from a connection to the stand-in server: the parser takes whole
// requests within its bounds or fails, and never loops, grows or crashes; each
// body is read by the wire decoding as the server reads it.
#include "http/HttpParser.h"
#include "wire/WireCodec.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    devserver::HttpParser::Limits limits;
    limits.maxHeaderBytes = 4096;
    limits.maxBodyBytes = 64 * 1024;
    const devserver::HttpParser parser(limits);

    // As one read, then as reads of a few bytes each, the way a slow client sends.
    for (const qsizetype step : {static_cast<qsizetype>(bytes.size()) + 1, qsizetype(7)}) {
        QByteArray buffer;
        for (qsizetype at = 0; at < bytes.size(); at += step) {
            buffer += bytes.mid(at, step);
            for (;;) {
                const qsizetype before = buffer.size();
                const devserver::HttpParser::Result result = parser.take(buffer);
                if (result.state == devserver::HttpParser::State::Failed) {
                    require(result.status == 400 || result.status == 413 || result.status == 431);
                    buffer.clear();
                    at = bytes.size();
                    break;
                }
                if (result.state == devserver::HttpParser::State::NeedMore) {
                    require(buffer.size() == before);
                    break;
                }
                require(buffer.size() < before);
                require(result.request.body.size() <= limits.maxBodyBytes);
                (void)devserver::WireCodec::decodeRequest(result.request.body);
            }
        }
    }
    (void)devserver::WireCodec::decodeRequest(bytes);
    return 0;
}
