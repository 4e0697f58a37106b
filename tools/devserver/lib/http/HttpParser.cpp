/*
 * Cuts one request at a time off the front of a connection's buffer. take() looks for the blank
 * line, lets parseHead() check and split what stands before it, then reads Content-Length and
 * waits for that many body bytes. The buffer changes only when a request is complete, so after
 * NeedMore the caller appends bytes and calls again, and the head is parsed anew.
 */
#include "http/HttpParser.h"

namespace devserver {

namespace {

bool isTokenChar(char c)
{
    if (c >= 'a' && c <= 'z')
        return true;
    if (c >= 'A' && c <= 'Z')
        return true;
    if (c >= '0' && c <= '9')
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

bool isFieldValue(QByteArrayView text)
{
    // Visible bytes, spaces and tabs, and any byte above 127 (UTF-8 carrier names).
    for (char c : text) {
        // Where char is signed, bytes above 127 are negative and would fall below 0x20; the cast
        // keeps UTF-8 text acceptable.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t')
            return false;
        if (byte == 0x7f)
            return false;
    }
    return true;
}

HttpParser::Result failure(int status, QString reason)
{
    HttpParser::Result result;
    result.state = HttpParser::State::Failed;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

} // namespace

HttpParser::Result HttpParser::take(QByteArray& buffer) const
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        // Bounds the buffer while the blank line has not come; without this a head that never ends
        // would grow it forever.
        if (buffer.size() > m_limits.maxHeaderBytes)
            return failure(431, QStringLiteral("request head larger than %1 bytes").arg(m_limits.maxHeaderBytes));
        return {};
    }
    // The end of an oversized head can arrive in the same read as its start, so the size is
    // checked here too.
    if (headEnd > m_limits.maxHeaderBytes)
        return failure(431, QStringLiteral("request head larger than %1 bytes").arg(m_limits.maxHeaderBytes));

    Result result = parseHead(buffer.left(headEnd));
    if (result.state == State::Failed)
        return result;

    qsizetype bodyLength = 0;
    const QByteArray lengthText = result.request.header("Content-Length");
    if (!lengthText.isNull()) {
        const QByteArray trimmed = lengthText.trimmed();
        // Digits only: toLongLong() alone would also take a sign, as in "+5". After this test it
        // can fail only on overflow.
        bool ok = !trimmed.isEmpty();
        for (char c : trimmed)
            ok = ok && c >= '0' && c <= '9';
        const qlonglong length = ok ? trimmed.toLongLong(&ok) : -1;
        if (!ok || length < 0)
            return failure(400, QStringLiteral("bad Content-Length \"%1\"").arg(QString::fromLatin1(lengthText)));
        // Checked before the cast to qsizetype, which may be narrower than qlonglong, and before
        // waiting for the body.
        if (length > m_limits.maxBodyBytes)
            return failure(413, QStringLiteral("body of %1 bytes is over the limit of %2").arg(length).arg(m_limits.maxBodyBytes));
        bodyLength = static_cast<qsizetype>(length);
    }

    const qsizetype bodyStart = headEnd + 4;
    if (buffer.size() - bodyStart < bodyLength)
        return {};
    result.request.body = buffer.mid(bodyStart, bodyLength);
    // With headEnd 40 and a body of 5, bodyStart is 44 and 49 bytes go; a following request
    // already received stays at the front.
    buffer.remove(0, bodyStart + bodyLength);
    result.state = State::Complete;
    return result;
}

HttpParser::Result HttpParser::parseHead(const QByteArray& head) const
{
    const QList<QByteArray> lines = head.split('\n');
    Result result;
    HttpRequest& request = result.request;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        // Splitting at LF leaves a CR on each line but the last, whose CR LF take() cut off with
        // the blank line.
        if (!line.endsWith('\r') && i + 1 < lines.size())
            return failure(400, QStringLiteral("line %1 does not end with CR LF").arg(i + 1));
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r'))
            return failure(400, QStringLiteral("stray CR in line %1").arg(i + 1));
        if (i == 0) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty() || !parts[1].startsWith('/'))
                return failure(400, QStringLiteral("bad request line \"%1\"").arg(QString::fromLatin1(line.left(200))));
            if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
                return failure(400, QStringLiteral("unsupported version \"%1\"").arg(QString::fromLatin1(parts[2].left(20))));
            request.method = parts[0];
            request.target = parts[1];
            request.version = parts[2];
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // Also refuses "Host : x" and lines that begin with a space, since a space is no token
        // character.
        if (colon <= 0 || !isToken(QByteArrayView(line).first(colon)))
            return failure(400, QStringLiteral("bad header line \"%1\"").arg(QString::fromLatin1(line.left(200))));
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (!isFieldValue(value))
            return failure(400, QStringLiteral("control character in header %1").arg(QString::fromLatin1(line.left(colon))));
        request.headers.append({line.left(colon), value.isNull() ? QByteArray("") : value});
    }
    if (request.hasHeader("Transfer-Encoding"))
        return failure(400, QStringLiteral("Transfer-Encoding is not accepted; send a Content-Length"));
    // Null means none seen yet, which relies on stored values never being null. Values are
    // compared as text: "5" twice passes, "5" and "05" conflict.
    QByteArray length;
    for (const HttpHeader& h : request.headers) {
        if (h.first.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        if (!length.isNull() && length != h.second)
            return failure(400, QStringLiteral("conflicting Content-Length headers"));
        length = h.second;
    }
    // The state is still NeedMore here; take() sets Complete once the body is in.
    return result;
}

} // namespace devserver
