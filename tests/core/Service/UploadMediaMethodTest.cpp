// One piece of a goods-description upload, as the stand-in server receives it.
#include "ServerMethodTable.h"

#include <QCryptographicHash>

namespace {

const QString kUploadMember = QStringLiteral("M20001");
const QString kOrder = QStringLiteral("O61000001");

// Upper-case hexadecimal, because the checksum is compared as text and case matters.
QString md5Of(const QByteArray& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toUpper());
}

// The full set of parameters expected for one piece. All but the byte list are strings, even index
// and count, and the member and order are the fixed ones above.
QVariantMap pieceParams(const QString& mediaType, const QString& piece, const QString& content,
                        const QVariantList& bytes, const QString& index, const QString& count, const QString& md5)
{
    return {{"orderNo", kOrder}, {"memNo", kUploadMember},   {"mediaType", mediaType}, {"curMediaType", piece},
            {"content", content}, {"imageBytes", bytes}, {"index", index},       {"count", count},
            {"mediaMd5", md5}};
}

// What the answer should bring back to identify its piece. Content, bytes and member are not among
// it.
QVariantMap pieceEchoes(const QString& mediaType, const QString& piece, const QString& index, const QString& count,
                        const QString& md5)
{
    return {{"mediaType", mediaType}, {"curMediaType", piece}, {"index", index},
            {"count", count},         {"mediaMd5", md5},       {"orderNo", kOrder}};
}

} // namespace

// Calls the manager directly, one piece at a time, so the rules for a single piece are checked
// without the queue. Rows that name a server method expect a request with exactly these
// parameters, and rows that leave it empty are refusals.
TEST_F(ServerMethodTest, GoodsMediaUploadPieces)
{
    using M = TRVServiceManager;
    // A text piece carries the checksum of no bytes at all, not that of its text.
    const QString emptyMd5 = md5Of(QByteArray());
    // Checks the helper itself against the well-known MD5 of empty input, since every expected
    // checksum below is made with it.
    ASSERT_EQ(emptyMd5, QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    // Signed byte values, written one after another for the checksum: "-1-40-1-320127-128".
    const QVariantList bytes = {-1, -40, -1, -32, 0, 127, -128};
    // Covers both signs, zero and the two ends of the signed byte range. With no separators, 0
    // followed by 127 reads "0127".
    const QString bytesMd5 = md5Of("-1-40-1-320127-128");
    // A count of 0 passes for the text-only job but is refused for a photos job. The text-only and
    // photo rows send the text as given, while the photos-only job sends "-1" in its place. A
    // photo's index may equal the count, as in 2 of 2, but 3 of 2 and -1 are refused, and so is a
    // photo without bytes. Rows that use the bytes capture them by copy, so each call owns its
    // list.
    const std::vector<ServerMethodCase> cases = {
        {"text of a text-only job", [](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 0, 0, "易碎", {}, 0, 0); },
         "OnUploadMedia", "shipment.uploadMedia", pieceParams("0", "0", "易碎", {}, "0", "0", emptyMd5),
         pieceEchoes("0", "0", "0", "0", emptyMd5)},
        {"text of a photos-only job", [](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 1, 0, {}, {}, 0, 2); },
         "OnUploadMedia", "shipment.uploadMedia", pieceParams("1", "0", "-1", {}, "0", "2", emptyMd5),
         pieceEchoes("1", "0", "0", "2", emptyMd5)},
        {"photo", [bytes](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 2, 1, "易碎", bytes, 2, 2); },
         "OnUploadMedia", "shipment.uploadMedia", pieceParams("2", "1", "易碎", bytes, "2", "2", bytesMd5),
         pieceEchoes("2", "1", "2", "2", bytesMd5)},
        {"media type 3", [](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 3, 0, "易碎", {}, 0, 0); },
         "OnUploadMedia", {}, {}, {}},
        {"piece type 2", [bytes](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 2, 2, "易碎", bytes, 1, 1); },
         "OnUploadMedia", {}, {}, {}},
        {"no member", [](M& m) { m.uploadMediaWithMemberNo({}, kOrder, 0, 0, "易碎", {}, 0, 0); }, "OnUploadMedia", {},
         {}, {}},
        {"no order", [](M& m) { m.uploadMediaWithMemberNo(kUploadMember, "", 0, 0, "易碎", {}, 0, 0); }, "OnUploadMedia", {},
         {}, {}},
        {"text piece without text", [](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 2, 0, "", {}, 0, 1); },
         "OnUploadMedia", {}, {}, {}},
        {"photos job counting none", [](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 1, 0, {}, {}, 0, 0); },
         "OnUploadMedia", {}, {}, {}},
        {"photo without bytes", [](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 1, 1, {}, {}, 1, 1); },
         "OnUploadMedia", {}, {}, {}},
        {"photo past the count", [bytes](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 1, 1, {}, bytes, 3, 2); },
         "OnUploadMedia", {}, {}, {}},
        {"photo at index -1", [bytes](M& m) { m.uploadMediaWithMemberNo(kUploadMember, kOrder, 1, 1, {}, bytes, -1, 2); },
         "OnUploadMedia", {}, {}, {}},
    };
    runCases(cases);
}
