// The request's own JSON reader and writer against Qt's JSON document, which
// they stand in for: the same documents read (or refused) to the same values of
// the same types, and the same text written.
#include "JsonTextReference.h"
#include "Service/details/utils/TRVJsonText.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <random>

namespace {

using JsonTextReference::qtRead;
using JsonTextReference::qtWrite;
using JsonTextReference::same;

// The value with the type of each part, for a failure's message.
QString describedWithTypes(const QVariant& value)
{
    // An invalid value has no type name, and a refused text reads as one, so it gets a word of its
    // own. A map holding the string x under a comes out as "QVariantMap a:(QString x)".
    QString text = QString::fromLatin1(value.typeName() ? value.typeName() : "invalid");
    // Maps and lists go through this function again for each part, so a wrong type deep inside a
    // document shows in the message.
    if (value.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            text += QStringLiteral(" ") + it.key() + QStringLiteral(":(") + describedWithTypes(it.value()) + QStringLiteral(")");
    } else if (value.typeId() == QMetaType::QVariantList) {
        for (const QVariant& item : value.toList())
            text += QStringLiteral(" (") + describedWithTypes(item) + QStringLiteral(")");
    } else {
        // The type name in front matters here: an integer 1 and a double 1 have the same text.
        text += QStringLiteral(" ") + value.toString();
    }
    return text;
}

// Holds the reader to Qt for one text. A refusal is compared like any other result: qtRead gives
// an invalid value for a text Qt rejects, and the reader must give one too.
void expectReadAsQtDoes(const QString& text)
{
    const QVariant expected = qtRead(text);
    const QVariant read = TRVJsonText::read(text);
    // EXPECT_TRUE rather than ASSERT_TRUE lets the remaining texts run after a mismatch. The
    // descriptions are built only on failure, which keeps the thousands of random texts cheap.
    EXPECT_TRUE(same(read, expected)) << "text: " << qPrintable(text) << "\nQt:   " << qPrintable(describedWithTypes(expected))
                                      << "\nread: " << qPrintable(describedWithTypes(read));
}

} // namespace

// No expected values are listed here. Qt's answer for each text is worked out at run time, so a
// new text can be added without knowing how Qt treats it.
TEST(JsonText, ReadsEveryDocumentAsQtDoesAndRefusesWhatItRefuses)
{
    const char* texts[] = {
        // Replies as the server writes them.
        R"({"status":"1","errCode":"","message":"ok","result":{"list":[{"id":1,"name":"a"},{"id":2}],"total":2}})",
        R"({"result":null,"flag":true,"off":false,"n":-0,"big":9223372036854775807,"bigger":9223372036854775808})",
        R"([1, 2.5, -3e2, 1.0, 1.50, 0.000, 1E+3, 2e-2, 0, -0.0, 1.e5, 12345678901234567890123])",
        " \t\r\n{ \"a\" : [ ] , \"b\" : { } } \n",
        "\xEF\xBB\xBF{\"bom\":1}",
        R"({"a":1,"a":2,"b":[1,{"a":3,"a":[]}]})",
        // Strings: escapes, unknown escapes, control characters, text beyond ASCII.
        R"({"s":"a\"b\\c\/d\b\f\n\r\t\u0041\u00e9\u4e2d\uD83D\uDE00\x\q"})",
        "{\"raw\":\"tab\there\nline\x01\"}",
        "{\"\xe4\xb8\xad\xe6\x96\x87\":\"\xe5\x80\xbc\",\"emoji\":\"\xf0\x9f\x98\x80\"}",
        R"({"lone":"\uD800"})",
        // Refused: not a document, not finished, malformed.
        "", " ", "1", "\"text\"", "null", "true", "{", "[", "}", "]", "{]", "[}", "{\"a\"}", "{\"a\":}",
        "{\"a\":1,}", "[1,]", "[,1]", "{,}", "[1 2]", "{\"a\":1 \"b\":2}", "{\"a\" 1}", "{a:1}", "['a']",
        "[01]", "[-]", "[+1]", "[.5]", "[1.]", "[1e]", "[1e+]", "[--1]", "[1e400]", "[-1e400]", "[0x10]",
        "[nul]", "[tru]", "[fals]", "[nulll]", "[True]", "[NaN]", "[Infinity]", "{\"a\":1}x", "{} {}",
        "[\"\\u12\"]", "[\"\\u12G4\"]", "[\"\\", "[\"abc", "[\"abc\"", "{\"a\":\"b\"", "[\"\\\xc3\xa9\"]",
        "[1]\x00", "\x00[1]", "[\"a\x00b\"]", "\xEF\xBB\xBF", "\xEF\xBB\xBF ", "[\v1]", "[\f1]",
    };
    // The grouping in the table is for the reader only; the same check runs on each entry, whether
    // Qt accepts it or not.
    for (const char* text : texts)
        expectReadAsQtDoes(QString::fromUtf8(text));
    // A text with a NUL inside, which a C string would cut.
    expectReadAsQtDoes(QString::fromUtf8("[\"a\0b\", 1]", 10));
    // Nesting beyond what the reader takes on itself, and beyond Qt's own limit.
    for (const int depth : {150, 300, 1023, 1024, 1025, 3000}) {
        // Depth 2 would give [[]]. The depths 1023, 1024 and 1025 lie side by side so that a limit
        // that is off by one shows up.
        expectReadAsQtDoes(QString(depth, u'[') + QString(depth, u']'));
        // Objects are nested separately because each level needs a key and the innermost a value:
        // depth 2 would give {"k":{"k":1}}.
        QString objects;
        for (int i = 0; i < depth; ++i)
            objects += QStringLiteral("{\"k\":");
        expectReadAsQtDoes(objects + QStringLiteral("1") + QString(depth, u'}'));
    }
}

TEST(JsonText, ReadsAsQtDoesDocumentsWithAnyCharacterChangedOrCut)
{
    // Every document a one-character change or a cut makes of these: read or
    // refused exactly as Qt's reader does.
    const QString seeds[] = {
        QStringLiteral(R"({"status":"1","result":{"list":[{"no":"612345678901","w":1.5,"ok":true,"x":null}],"n":-20}})"),
        QStringLiteral(R"([{"a":"\u00e9\n\"","b":[[],{}],"c":1e3}, -0.5, "中文"])"),
    };
    // Picked to hit the grammar: brackets, separators, quotes, escapes, blanks, digits, number
    // signs and the letters of true, false and null, plus a control character and one beyond
    // ASCII. A character listed twice is drawn more often.
    const QString alphabet = QStringLiteral("{}[]:,\"\\ \t\n0123456789.-+eEnulltruefalsu/x\x01中");
    // The seed is fixed and the standard defines this generator's sequence, so a failing text
    // comes back on the next run. Taking remainders directly keeps that true across standard
    // libraries, whose distributions may differ.
    std::mt19937 random(20261214);
    for (const QString& seed : seeds) {
        // Both ends are included: cut 0 is the empty text, and the last cut is the untouched seed.
        for (qsizetype cut = 0; cut <= seed.size(); ++cut)
            expectReadAsQtDoes(seed.left(cut));
        // Each round starts from the seed again, so a text is at most three changes away from a
        // valid document.
        for (int round = 0; round < 3000; ++round) {
            QString text = seed;
            const int changes = 1 + static_cast<int>(random() % 3);
            for (int i = 0; i < changes; ++i) {
                // The size is read anew for each change, since the one before may have added or
                // removed a character. It cannot reach zero, because the seeds are far longer than
                // three characters.
                const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(text.size()));
                const QChar c = alphabet[static_cast<qsizetype>(random() % static_cast<unsigned>(alphabet.size()))];
                switch (random() % 3) {
                case 0:
                    text[at] = c;
                    break;
                case 1:
                    text.insert(at, c);
                    break;
                default:
                    text.remove(at, 1);
                    break;
                }
            }
            expectReadAsQtDoes(text);
        }
    }
}

// The writer is compared by exact text, so key order, escapes and number format all have to match
// Qt's.
TEST(JsonText, WritesWhatQtWritesForEveryValueARequestCarries)
{
    // The 32 characters below the space, which JSON does not allow unescaped in a string. Built in
    // a loop because the first is NUL, which would end a C string.
    QString allControls;
    for (char16_t c = 0; c < 0x20; ++c)
        allControls.append(QChar(c));
    // The numbers sit at the edges of their types: the smallest 64-bit integer, written as a
    // subtraction because its digits alone overflow a literal, an unsigned value too large for a
    // signed one next to 12, which fits, a negative zero, and infinity, for which JSON has no
    // number.
    const QVariantMap maps[] = {
        {},
        {{QStringLiteral("method"), QStringLiteral("waybill.querywaybill")},
         {QStringLiteral("requstParams"),
          QVariantMap{{QStringLiteral("waybillNo"), QStringLiteral("612345678901")},
                      {QStringLiteral("memNo"), QString()}}}},
        {{QStringLiteral("text"), QStringLiteral("quote \" backslash \\ slash / é 中文 \x7f")},
         {QStringLiteral("controls"), allControls},
         {QStringLiteral("pair"), QString::fromUtf8("\xf0\x9f\x98\x80")},
         {QStringLiteral("lone"), QString(QChar(0xd800))}},
        {{QStringLiteral("int"), -42},
         {QStringLiteral("uint"), 42u},
         {QStringLiteral("long"), Q_INT64_C(-9223372036854775807) - 1},
         {QStringLiteral("ulong"), Q_UINT64_C(18446744073709551615)},
         {QStringLiteral("ulongFits"), Q_UINT64_C(12)},
         {QStringLiteral("yes"), true},
         {QStringLiteral("no"), false}},
        {{QStringLiteral("whole"), 3.0},
         {QStringLiteral("large"), 1e15},
         {QStringLiteral("larger"), 1e20},
         {QStringLiteral("small"), 0.1},
         {QStringLiteral("lat"), 22.543096},
         {QStringLiteral("negativeZero"), -0.0},
         {QStringLiteral("infinite"), std::numeric_limits<double>::infinity()}},
        {{QStringLiteral("list"), QVariantList{1, QStringLiteral("a"), QVariantList{}, QVariantMap{}, 2.5}},
         {QStringLiteral("strings"), QStringList{QStringLiteral("x"), QStringLiteral("y\n")}},
         {QStringLiteral("emptyStrings"), QStringList{}}},
        // Values and keys the writer leaves to Qt's.
        {{QStringLiteral("null"), QVariant::fromValue(nullptr)}, {QStringLiteral("a"), 1}},
        {{QStringLiteral("invalid"), QVariant()}},
        {{QStringLiteral("bytes"), QByteArray("ab")}},
        {{QStringLiteral("date"), QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC)}},
        {{QStringLiteral("short"), QVariant::fromValue(short(-3))}, {QStringLiteral("float"), 1.5f}},
        {{QStringLiteral("键"), 1}, {QStringLiteral("b"), 2}, {QStringLiteral("é"), 3}},
    };
    for (const QVariantMap& map : maps)
        EXPECT_EQ(TRVJsonText::writeCompact(map), qtWrite(map)) << qPrintable(qtWrite(map));
    // Written and read back: the reader and writer agree with each other too.
    const QVariantMap nested{{QStringLiteral("a"), QVariantMap{{QStringLiteral("b"), QVariantList{1, true, QStringLiteral("c")}}}}};
    // The comparison is with Qt's own round trip, not with nested itself: the 1 goes in as an int
    // and does not come back from JSON as that type, so same() would reject it.
    EXPECT_TRUE(same(TRVJsonText::read(TRVJsonText::writeCompact(nested)), qtRead(qtWrite(nested))));
}
