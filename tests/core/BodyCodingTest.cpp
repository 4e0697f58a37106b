// Known answers come from tests/core/fixtures/body_coding.txt, written by the
// independent reference script beside it, and from hand-written texts.
#include "Service/details/utils/TEA.h"
#include "Service/details/utils/TRVBodyCoding.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cctype>

#include <QFile>
#include <QHash>

namespace {

// Reads lines of the form "name value" into a table, skipping blank lines and those starting with
// '#'. A file that cannot be opened gives an empty table, which SetUp() reports; a name given
// twice keeps its last value.
QHash<QString, QByteArray> loadFixtures()
{
    QHash<QString, QByteArray> values;
    QFile file(testing_support::fixture(QStringLiteral("core/fixtures/body_coding.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return values;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Only the first space separates, so a value may hold spaces of its own.
        const qsizetype space = line.indexOf(' ');
        values.insert(QString::fromLatin1(line.left(space)), line.mid(space + 1));
    }
    return values;
}

class BodyCodingFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        m_values = loadFixtures();
        // A fatal failure here keeps the test body from running, so a missing file shows as one
        // clear message instead of many failed comparisons.
        ASSERT_FALSE(m_values.isEmpty()) << "fixture file missing";
    }

    // A stored hexadecimal value as bytes.
    QByteArray bytes(const char* name) const
    {
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void.
        // An unknown name marks the test failed and goes on with empty bytes.
        EXPECT_TRUE(m_values.contains(QLatin1String(name))) << name;
        return QByteArray::fromHex(m_values.value(QLatin1String(name)));
    }
    // A stored value as it stands (wire texts, Base64 texts).
    QByteArray text(const char* name) const
    {
        EXPECT_TRUE(m_values.contains(QLatin1String(name))) << name;
        return m_values.value(QLatin1String(name));
    }

private:
    QHash<QString, QByteArray> m_values;
};

// Keeps "no result" apart from an empty result, and lets a failed comparison print readable
// digits.
QString hex(const std::optional<QByteArray>& value)
{
    return value ? QString::fromLatin1(value->toHex()) : QStringLiteral("<none>");
}

} // namespace

using namespace TRVBodyCoding;

// Padding goes in front and its first byte holds its length, so one byte becomes 7 bytes of
// padding plus itself, 8 in all, and eight bytes become 16.
TEST_F(BodyCodingFixture, EnciphersAndDeciphersKnownMessages)
{
    const struct
    {
        const char* message;
        const char* cipher;
        qsizetype cipherSize;
    } cases[] = {
        {"encrypt.one_byte.message", "encrypt.one_byte.cipher", 8},
        {"encrypt.eight_bytes.message", "encrypt.eight_bytes.cipher", 16},
        {"encrypt.top_bits.message", "encrypt.top_bits.cipher", 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const QByteArray message = bytes(c.message);
        const std::optional<QByteArray> cipher = TEA_encrypt(message);
        EXPECT_EQ(hex(cipher), QString::fromLatin1(bytes(c.cipher).toHex()));
        EXPECT_EQ(cipher ? cipher->size() : 0, c.cipherSize);
        // Deciphers the stored cipher, not the one just made: two functions that share a mistake
        // would still undo each other.
        EXPECT_EQ(TEA_decrypt(bytes(c.cipher)), message);
    }
}

TEST_F(BodyCodingFixture, AMessageOfWholeBlocksGetsAFullPaddingBlockInFront)
{
    // The first block of an 8-byte message is the cipher of 08 00 00 00 00 00 00 00.
    const std::optional<QByteArray> cipher = TEA_encrypt(QByteArrayLiteral("ABCDEFGH"));
    // Must stop here on failure, since the next lines dereference the result.
    ASSERT_TRUE(cipher);
    EXPECT_EQ(hex(cipher->left(8)), QString::fromLatin1(bytes("encrypt.full_padding_block.cipher").toHex()));
    // That block alone deciphers to a count of 8 and nothing after it: refused.
    EXPECT_FALSE(TEA_decrypt(cipher->left(8)));
}

// The two kinds of right shift differ only for words whose top bit is set, so a message without
// such words would pass with either.
TEST_F(BodyCodingFixture, OnlyArithmeticShiftsMatchTheServer)
{
    const QByteArray message = bytes("encrypt.top_bits.message");
    const QByteArray arithmetic = bytes("encrypt.top_bits.cipher");
    const QByteArray logical = bytes("encrypt.top_bits.cipher_logical");
    ASSERT_NE(arithmetic, logical) << "the fixture must tell the two shifts apart";
    EXPECT_EQ(TEA_encrypt(message), arithmetic);
    EXPECT_NE(TEA_encrypt(message), logical);
    // Holds whether deciphering refuses the logical-shift cipher or gives other bytes.
    EXPECT_NE(TEA_decrypt(logical), message);
}

// The count byte says how many leading bytes to drop and must leave at least one. A count of 8 on
// one block leaves 8 - 8 = 0 and is refused; on two blocks it leaves 16 - 8 = 8, the text
// "12345678".
TEST_F(BodyCodingFixture, DecipheringChecksTheCountByteAndTheLength)
{
    const struct
    {
        const char* cipher;
        std::optional<QByteArray> message;
    } cases[] = {
        {"decrypt.count_0.cipher", QByteArray("\0\0\0\0ABCD", 8)}, // nothing stripped, count byte included
        {"decrypt.count_1.cipher", QByteArray("\0\0\0ABCD", 7)},
        {"decrypt.count_8.cipher", std::nullopt}, // one block, nothing left
        {"decrypt.count_9.cipher", std::nullopt},
        {"decrypt.count_127.cipher", std::nullopt},
        {"decrypt.count_128.cipher", std::nullopt}, // negative as a signed byte
        {"decrypt.count_255.cipher", std::nullopt},
        {"decrypt.count_8_two_blocks.cipher", QByteArray("12345678")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cipher);
        EXPECT_EQ(TEA_decrypt(bytes(c.cipher)), c.message);
    }
    const QByteArray twoBlocks = bytes("decrypt.count_8_two_blocks.cipher");
    // None of these is a positive multiple of the 8-byte block, so each is refused for its length
    // alone.
    for (const qsizetype size : {0, 1, 7, 9, 15}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(TEA_decrypt(twoBlocks.left(size)));
    }
    // An empty message would become a lone padding block, which deciphering refuses, so
    // enciphering gives nothing either.
    EXPECT_FALSE(TEA_encrypt(QByteArray()));
}

// The message grows by one byte per pass, so each remainder modulo 8 is met at many block counts.
// Eleven blocks split into 4 + 4 + 3, which exercises both ways of deciphering.
TEST(BodyCoding, CipherRoundTripsEveryPaddingLength)
{
    QByteArray message;
    // Up to eleven blocks: deciphering takes them four at a time, then one by one.
    for (int length = 1; length <= 87; ++length) {
        SCOPED_TRACE(length);
        // Values run from 0x81 to 0xD7 without repeating, so blocks swapped or copied twice would
        // show.
        message.append(static_cast<char>(0x80 + length)); // top bits set throughout
        const std::optional<QByteArray> cipher = TEA_encrypt(message);
        ASSERT_TRUE(cipher);
        // Integer division: 7 bytes give 8, 8 bytes give 16, and 87 give 88.
        EXPECT_EQ(cipher->size(), (length / 8 + 1) * 8);
        EXPECT_EQ(TEA_decrypt(*cipher), message);
    }
}

// Escaping works on UTF-8 bytes, not characters: each of the two Chinese characters takes three
// bytes and so three escapes.
TEST(BodyCoding, EscapesEverythingButTheUnreservedSet)
{
    const struct
    {
        QString text;
        QByteArray escaped;
    } cases[] = {
        {QStringLiteral("ab+/cd=="), "ab%2B%2Fcd%3D%3D"},
        {QStringLiteral("AZaz09-._~"), "AZaz09-._~"},
        {QStringLiteral("!*'();:@&=+$,/?%#[]"), "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D"},
        {QStringLiteral(" \t\n\"{}"), "%20%09%0A%22%7B%7D"},
        {QString::fromUtf8("收件"), "%E6%94%B6%E4%BB%B6"},
        {QString(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(percentEscape(c.text.toUtf8()), c.escaped);
        // For the empty case a null and an empty QString compare equal, so either passes.
        EXPECT_EQ(percentUnescape(c.escaped), c.text);
    }
    // Every byte value, each on its own and all together: three characters
    // for each but the 66 unreserved ones, and back to the same bytes.
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, static_cast<char>(b));
        // The bound of 128 keeps letters of a locale's upper half out of the count: 62 letters and
        // digits plus 4 marks make the 66.
        const bool unreserved = (b < 128 && std::isalnum(b) != 0) || QByteArray("-._~").contains(one);
        EXPECT_EQ(percentEscape(one).size(), unreserved ? 1 : 3) << b;
        everyByte += one;
    }
    const QByteArray escaped = percentEscape(everyByte);
    // That is 66 + 3 * 190 = 636 characters.
    EXPECT_EQ(escaped.size(), 66 + 3 * (256 - 66));
    // All 256 bytes in a row are not valid UTF-8, so percentUnescape() would refuse them; the byte
    // version has to be used.
    EXPECT_EQ(unescapeBytes(escaped), everyByte);
}

// Two checks are covered: a '%' needs two hex digits after it, and the bytes that come out must be
// valid UTF-8. "%C3%28" passes the first and fails the second, as C3 needs a continuation byte and
// 28 is none.
TEST(BodyCoding, UnescapingRefusesMalformedEscapesAndInvalidUtf8)
{
    const struct
    {
        QByteArray text;
        std::optional<QString> result;
    } cases[] = {
        {"%2b%2F", QStringLiteral("+/")}, // either case of hex digits
        {"plain", QStringLiteral("plain")},
        {"%", std::nullopt},
        {"ab%2", std::nullopt},
        {"%G1", std::nullopt},
        {"%%41", std::nullopt},
        {"%FF", std::nullopt},
        {"%C3%28", std::nullopt},
        {"%E6%94", std::nullopt},    // a character cut short
        {"%ED%A0%80", std::nullopt}, // an encoded surrogate
        {"\xC0\xAF", std::nullopt},  // an overlong form, unescaped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(percentUnescape(c.text), c.result);
    }
}

// Qt's default decoding skips characters it does not know, which would turn a damaged reply into
// wrong bytes; here such a text must give no result.
TEST(BodyCoding, Base64DecodingIsStrict)
{
    const struct
    {
        QByteArray text;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"YQ==", QByteArray("a")},
        {"YWI=", QByteArray("ab")},
        {"YWJj", QByteArray("abc")},
        {"+/+/", QByteArray::fromHex("fbffbf")},
        {"", std::nullopt},
        {"YQ", std::nullopt},   // padding missing
        {"YQ=", std::nullopt},  // padding short
        {"Y===", std::nullopt}, // too much padding
        {"YQ=a", std::nullopt}, // padding inside
        {"====", std::nullopt}, // decodes to nothing
        {"YW-j", std::nullopt}, // URL alphabet
        {"YW J", std::nullopt},
        {"YWJj\r\nYWJj", std::nullopt},
        {"YWJ\xC3\xA9", std::nullopt}, // non-ASCII
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(base64Decode(c.text), c.bytes);
    }
    // Four bytes make one full group and one left over: FB FF FB gives "+//7", and the single FF
    // gives "/w" with two padding signs. Both characters special to the standard alphabet appear.
    EXPECT_EQ(base64Encode(QByteArray::fromHex("fbfffbff")), QByteArray("+//7/w=="));
}

// Comparing the whole wire text pins every stage at once, which a round trip cannot do. The JSON
// is stored as hexadecimal, the wire text as it stands.
TEST_F(BodyCodingFixture, RequestBodyMatchesTheReferenceByteForByte)
{
    const QString json = QString::fromUtf8(bytes("body.request.json"));
    EXPECT_EQ(requestBody(json, true), text("body.request.wire"));
}

// The name and its equals sign are escaped along with the value, so "params=" goes out as
// "params%3D".
TEST(BodyCoding, UnencipheredBodyIsTheEscapedParamsText)
{
    EXPECT_EQ(requestBody(QStringLiteral("{\"method\":\"getAdPicUrls\"}"), false),
              QByteArray("params%3D%7B%22method%22%3A%22getAdPicUrls%22%7D"));
    // Without the cipher encodeData() gives the bare UTF-8 bytes; the escaping seen above is added
    // by requestBody().
    EXPECT_EQ(encodeData(QString::fromUtf8("收"), false), QByteArray("\xE6\x94\xB6"));
    // A null text with the cipher and an empty one without it are both refused.
    EXPECT_FALSE(encodeData(QString(), true));
    EXPECT_FALSE(encodeData(QStringLiteral(""), false));
}

TEST_F(BodyCodingFixture, ReplyDecodesTheSameEscapedOrNot)
{
    const QString json = QString::fromUtf8(bytes("body.reply.json"));
    const QByteArray escaped = text("body.reply.escaped");
    const QByteArray plain = text("body.reply.base64");
    // Without a character that needs escaping the two forms would be the same, and the test would
    // prove nothing.
    ASSERT_NE(escaped, plain);
    EXPECT_EQ(decodeData(plain, true), json);
    EXPECT_EQ(decodeData(escaped, true), json);
    // A byte-order mark in front, as a UTF-8 text may carry, is no part of the Base64 text.
    EXPECT_EQ(decodeData("\xEF\xBB\xBF" + plain, true), json);
    EXPECT_EQ(decodeData("%EF%BB%BF" + escaped, true), json);
    // The mark is accepted only in front: after the first four characters, one whole Base64 group,
    // it makes the text invalid.
    EXPECT_FALSE(decodeData(plain.left(4) + "\xEF\xBB\xBF" + plain.mid(4), true));
}

TEST(BodyCoding, UnencipheredReplyIsReadAsItStands)
{
    // Unescaping would make "A" of %41; here both it and the plus sign must come through
    // unchanged.
    EXPECT_EQ(decodeData(QByteArray("{\"a\":\"%41+\"}"), false), QStringLiteral("{\"a\":\"%41+\"}"));
    // Reading as it stands still requires valid UTF-8, and C3 followed by 28 is not.
    EXPECT_FALSE(decodeData(QByteArray("{\"a\":\"\xC3\x28\"}"), false));
    EXPECT_FALSE(decodeData(QByteArray(), false));
}

// Each body breaks at a different stage: unescaping, Base64, block length, count byte or the final
// UTF-8 reading. "YWJjZGVmZw==", for one, is good Base64 but holds seven bytes, not a whole block.
TEST_F(BodyCodingFixture, UndecodableRepliesGiveNothing)
{
    // Wrapping the raw cipher in valid Base64 carries it past the earlier stages, so the count
    // byte is what gets it refused.
    const auto asBase64 = [this](const char* name) { return bytes(name).toBase64(); };
    const struct
    {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"empty", QByteArray()},
        {"count 8 on one block", asBase64("decrypt.count_8.cipher")},
        {"count 9", asBase64("decrypt.count_9.cipher")},
        {"count 128", asBase64("decrypt.count_128.cipher")},
        {"count 255", asBase64("decrypt.count_255.cipher")},
        {"seven bytes", QByteArray("YWJjZGVmZw==")},
        {"not Base64", QByteArray("not base64!")},
        {"wrong padding", text("body.reply.base64").chopped(1)},
        {"malformed escape", text("body.reply.escaped") + "%3"},
        {"non-ASCII Base64", QByteArray("\xE6\x94\xB6\xE6") + text("body.reply.base64").mid(4)},
        {"plaintext not UTF-8", text("body.reply_bad_utf8.base64")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodeData(c.body, true));
    }
}

TEST(BodyCoding, EncodedTextDecodesBack)
{
    // The long text is 1000 characters of three bytes each, 3000 bytes, which pad to 376 blocks;
    // the short one fits in a single block.
    for (const QString& text : {QStringLiteral("{}"), QString::fromUtf8("{\"m\":\"已签收 ~!*\"}"),
                                QString(1000, QChar(u'\u4e2d'))}) {
        // Cut to 20 characters so that a failure does not print the whole long text.
        SCOPED_TRACE(text.left(20).toStdString());
        const std::optional<QByteArray> coded = encodeData(text, true);
        ASSERT_TRUE(coded);
        EXPECT_EQ(decodeData(*coded, true), text);
        // encodeData() leaves its Base64 unescaped, so the escaped form a reply may arrive in is
        // made here.
        EXPECT_EQ(decodeData(percentEscape(*coded), true), text);
    }
}
