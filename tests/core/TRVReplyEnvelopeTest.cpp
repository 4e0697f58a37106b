/*
 * Checks how a server's JSON reply is read and how blank request and reply records behave. Reply
 * texts are parsed into variant maps, wrapped in a TRVOutputNetData and asked for fields, so the
 * readers meet the variant types that Qt's JSON reader delivers. Absent, null, empty and
 * wrong-kind values are kept apart: some read as empty text, some as none, and some also mark the
 * reply as misshapen. That mark is state of the reply which a read can set, so the tests read
 * first and look at isMisshapen() afterwards. The closing tests cover copying an input record and
 * the unset fields of a fresh output record.
 */
#include "DataController/Common/TRVInputNetData.h"
#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Common/TRVOutputUIData.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <functional>
#include <limits>

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty map and no error.
// A typo in a case therefore shows up as missing fields.
QVariantMap json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).toVariant().toMap();
}

// Names type and text together, so that a number 1 and a text "1" look different in a failure
// message. Lists and dictionaries have no text form and show their type name alone.
std::string describe(const QVariant& value)
{
    // typeName() is a null pointer for an invalid variant, and a std::string must not be built
    // from one.
    if (!value.isValid())
        return "<none>";
    return std::string(value.typeName()) + ":" + value.toString().toStdString();
}

} // namespace

// The text-value rule, on values as the JSON reader delivers them and as code builds them.
TEST(ReplyEnvelope, TextValueOfAField)
{
    const QVariantMap reply = json(R"({"int": 12, "negative": -3, "real": 12.5, "whole": 3.0, "tiny": 0.1,
        "big": 1349020800000, "yes": true, "no": false, "null": null, "text": "1", "empty": "",
        "list": [1, "a"], "dict": {"k": "v"}})");
    struct Case
    {
        const char* key;
        QVariant expected; // invalid: none
    };
    // Booleans become "1" and "0", and 3.0 loses its fraction. A null is present and reads as
    // empty text, while a missing key gives an invalid variant; lists and dictionaries pass
    // through unconverted.
    const Case cases[] = {
        {"int", QStringLiteral("12")},
        {"negative", QStringLiteral("-3")},
        {"real", QStringLiteral("12.5")},
        {"whole", QStringLiteral("3")},
        {"tiny", QStringLiteral("0.1")},
        {"big", QStringLiteral("1349020800000")},
        {"yes", QStringLiteral("1")},
        {"no", QStringLiteral("0")},
        {"null", QStringLiteral("")},
        {"text", QStringLiteral("1")},
        {"empty", QStringLiteral("")},
        {"list", QVariantList{1, QStringLiteral("a")}},
        {"dict", QVariantMap{{QStringLiteral("k"), QStringLiteral("v")}}},
        {"missing", QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QVariant value =
            TRVOutputNetData::stringValueWithDictionary(&reply, QString::fromLatin1(c.key));
        // Validity is compared on its own because toString() gives an empty text for an invalid
        // variant too, which would hide the difference between "null" and "missing".
        EXPECT_EQ(value.isValid(), c.expected.isValid()) << describe(value);
        // The type is checked besides the text, since toString() alone would accept an unconverted
        // number 12 where the text "12" is expected.
        if (c.expected.typeId() == QMetaType::QString) {
            EXPECT_EQ(value.typeId(), QMetaType::QString) << describe(value);
            EXPECT_EQ(value.toString(), c.expected.toString());
        } else if (c.expected.isValid()) {
            EXPECT_EQ(value, c.expected) << describe(value);
        }
    }

    // Numbers as code builds them, beyond what JSON yields.
    const QVariantMap built{{QStringLiteral("uint"), QVariant(4294967295u)},
                            {QStringLiteral("float"), QVariant(2.5f)},
                            {QStringLiteral("max"), QVariant(std::numeric_limits<qint64>::max())},
                            {QStringLiteral("invalid"), QVariant()}};
    // The largest unsigned 32-bit value; read through a signed 32-bit integer it would come out as
    // -1.
    EXPECT_EQ(TRVOutputNetData::stringValueWithDictionary(&built, QStringLiteral("uint")),
              QStringLiteral("4294967295"));
    EXPECT_EQ(TRVOutputNetData::stringValueWithDictionary(&built, QStringLiteral("float")),
              QStringLiteral("2.5"));
    // The largest qint64 has 19 digits, more than a double holds exactly, so a detour through a
    // double would change the last ones.
    EXPECT_EQ(TRVOutputNetData::stringValueWithDictionary(&built, QStringLiteral("max")),
              QStringLiteral("9223372036854775807"));
    // A key that is present with an invalid variant reads like a JSON null, as empty text, and not
    // like a missing key.
    EXPECT_EQ(TRVOutputNetData::stringValueWithDictionary(&built, QStringLiteral("invalid")),
              QStringLiteral(""));
    // No dictionary or no key: none.
    EXPECT_FALSE(TRVOutputNetData::stringValueWithDictionary(nullptr, QStringLiteral("int")).isValid());
    EXPECT_FALSE(TRVOutputNetData::stringValueWithDictionary(&reply, QString()).isValid());
}

TEST(ReplyEnvelope, EnvelopeFieldsAndResultDictionary)
{
    struct Case
    {
        const char* reply;
        // std::nullopt stands for a field the reply does not have; an empty text stands for one
        // sent as null.
        std::optional<QString> status;
        std::optional<QString> errorCode;
        std::optional<QString> message;
        bool hasResult;
    };
    // The number 1 and the text "1" give the same status. Only a dictionary counts as a result
    // here: null, a list and a missing key all give none, and the last reply has no envelope field
    // at all.
    const Case cases[] = {
        {R"({"status": 1, "errCode": null, "message": "ok", "result": {"a": 1}})", QStringLiteral("1"),
         QStringLiteral(""), QStringLiteral("ok"), true},
        {R"({"status": "0", "errCode": "001", "result": null})", QStringLiteral("0"), QStringLiteral("001"),
         std::nullopt, false},
        {R"({"status": "1", "result": [1, 2]})", QStringLiteral("1"), std::nullopt, std::nullopt, false},
        {R"({"method": "qubix.getSystemUrl", "region_code": "CN"})", std::nullopt, std::nullopt, std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const TRVOutputNetData data(json(c.reply));
        EXPECT_EQ(data.status(), c.status);
        EXPECT_EQ(data.errorCode(), c.errorCode);
        EXPECT_EQ(data.message(), c.message);
        EXPECT_EQ(data.resultDictionary().has_value(), c.hasResult);
        // Asking for a field of a result that is not there must give none, whatever the reason the
        // result is missing.
        if (!c.hasResult) {
            EXPECT_FALSE(data.stringValueWithResultDicKey(QStringLiteral("a")).isValid());
        }
    }
}

TEST(ReplyEnvelope, ResultFieldsAndListItems)
{
    const TRVOutputNetData data(json(R"({"status": "1", "result": {"nested": {"x": 1}, "pageNo": 2,
        "results": [{"id": 7}], "empty": [], "text": "abc", "none": null}})"));
    // The variant reader hands over a nested dictionary as it is, while the text reader below
    // gives none for the same key.
    EXPECT_EQ(data.stringValueWithResultDicKey(QStringLiteral("nested")),
              QVariant(QVariantMap{{QStringLiteral("x"), 1}}));
    EXPECT_EQ(data.textWithResultDicKey(QStringLiteral("nested")), std::nullopt);
    EXPECT_EQ(data.textWithResultDicKey(QStringLiteral("pageNo")), QStringLiteral("2"));
    // This reader looks at the top level of the reply, beside "result" and not inside it.
    EXPECT_EQ(data.textWithDataDicKey(QStringLiteral("status")), QStringLiteral("1"));

    // Stops the test here if the list is missing, because the next line dereferences the optional.
    ASSERT_TRUE(data.resultListWithKey(QStringLiteral("results")).has_value());
    EXPECT_EQ(data.resultListWithKey(QStringLiteral("results"))->size(), 1);
    // An empty list counts as no list, so a caller that gets a list can rely on at least one entry
    // for these cases.
    for (const char* key : {"empty", "text", "none", "missing", "nested"})
        EXPECT_FALSE(data.resultListWithKey(QString::fromLatin1(key)).has_value()) << key;
}

// What a reader makes of a value of the wrong kind: none, and a misshapen
// reply (which the converters turn from a success into a failure), while
// absent values, null and texts where a list or a dictionary belongs read as
// nothing.
TEST(ReplyEnvelope, ValuesOfTheWrongKindMakeTheReplyMisshapen)
{
    using Read = std::function<QVariant(const TRVOutputNetData&)>;
    // Builds a reader for one key of the result. A std::nullopt becomes an invalid QVariant, so
    // that the outcomes of all readers fit one column of the table.
    const auto figure = [](const char* key) -> Read {
        return [key](const TRVOutputNetData& r) {
            const auto value = r.figureWithResultDicKey(QString::fromLatin1(key));
            return value ? QVariant(*value) : QVariant();
        };
    };
    // Counts the dictionaries in "results". The argument decides about the other entries: [1,
    // {"id": 7}] gives one item either way, but Misshapen also marks the reply. With LeftOut, a
    // list holding no dictionary at all still marks it.
    const auto entries = [](TRVOutputNetData::OtherEntries others) -> Read {
        return [others](const TRVOutputNetData& r) {
            const auto items = r.resultItemsWithKey<TRVOutputNetData>(QStringLiteral("results"), others);
            return items ? QVariant(int(items->size())) : QVariant();
        };
    };
    const Read list = [](const TRVOutputNetData& r) {
        const auto items = r.resultListWithKey(QStringLiteral("results"));
        return items ? QVariant(int(items->size())) : QVariant();
    };
    // Reads a list inside the first entry, so a wrong kind is met by the entry's reader and the
    // mark has to reach the outer reply.
    const Read slots = [](const TRVOutputNetData& r) {
        const auto day = r.resultItemsWithKey<TRVOutputNetData>(QStringLiteral("results"));
        const auto texts = day ? day->front().textListWithDataDicKey(QStringLiteral("timeList")) : std::nullopt;
        return texts ? QVariant(*texts) : QVariant();
    };
    // Asks for no field, so a mark in these cases comes from the kind of "result" itself.
    const Read nothing = [](const TRVOutputNetData&) { return QVariant(); };
    const auto left = TRVOutputNetData::OtherEntries::LeftOut;
    const auto strict = TRVOutputNetData::OtherEntries::Misshapen;
    struct Case
    {
        const char* reply;
        Read read;
        QVariant value;
        bool misshapen;
    };
    // Figures are cut and not rounded (3.9 gives 3), and texts count by their leading digits
    // ("42分" gives 42, "abc" gives 0). 1e30 and the twenty-digit text exceed a qint64, whose limit
    // is about 9.2e18, and are refused with a mark. In a time list, dictionaries and lists are
    // dropped as long as a usable entry remains.
    const Case cases[] = {
        {R"({"result": 5})", nothing, {}, true},
        {R"({"result": [1]})", nothing, {}, true},
        {R"({"result": []})", nothing, {}, false},
        {R"({"result": "none"})", nothing, {}, false},
        {R"({"result": null})", nothing, {}, false},
        {R"({"result": {"results": {"id": 7}}})", list, {}, true},
        {R"({"result": {"results": 5}})", list, {}, true},
        {R"({"result": {"results": "none"}})", list, {}, false},
        {R"({"result": {"results": null}})", list, {}, false},
        {R"({"result": {"results": [1, {"id": 7}]}})", entries(left), 1, false},
        {R"({"result": {"results": [1, "x"]}})", entries(left), {}, true},
        {R"({"result": {"results": [1, {"id": 7}]}})", entries(strict), 1, true},
        {R"({"result": {"n": 120}})", figure("n"), qint64(120), false},
        {R"({"result": {"n": 5000000000}})", figure("n"), qint64(5000000000), false},
        {R"({"result": {"n": 3.9}})", figure("n"), qint64(3), false},
        {R"({"result": {"n": true}})", figure("n"), qint64(1), false},
        {R"({"result": {"n": "42分"}})", figure("n"), qint64(42), false},
        {R"({"result": {"n": "abc"}})", figure("n"), qint64(0), false},
        {R"({"result": {"n": ""}})", figure("n"), {}, false},
        {R"({"result": {"n": null}})", figure("n"), {}, false},
        {R"({"result": {}})", figure("n"), {}, false},
        {R"({"result": {"n": [120]}})", figure("n"), {}, true},
        {R"({"result": {"n": {"value": 120}}})", figure("n"), {}, true},
        {R"({"result": {"n": 1e30}})", figure("n"), {}, true},
        {R"({"result": {"n": "99999999999999999999"}})", figure("n"), {}, true},
        {R"({"result": {"results": [{"timeList": ["09:00", 14, {}, []]}]}})", slots, QVariantList{"09:00", 14}, false},
        {R"({"result": {"results": [{"timeList": "09:00"}]}})", slots, {}, false},
        {R"({"result": {"results": [{"timeList": [{}]}]}})", slots, {}, true},
        {R"({"result": {"results": [{"timeList": {"a": "09:00"}}]}})", slots, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // A fresh reply for each case, so that a mark set by one read cannot show in the next
        // case.
        const TRVOutputNetData reply(json(c.reply));
        // The read has to come before isMisshapen(), because reading is what sets the mark for the
        // values inside the result.
        const QVariant read = c.read(reply);
        EXPECT_TRUE(read == c.value) << describe(read) << " instead of " << describe(c.value);
        EXPECT_EQ(reply.isMisshapen(), c.misshapen);
    }

    // An entry's reader tells the reply it was taken from.
    const TRVOutputNetData reply(json(R"({"result": {"results": [{"n": 1}, {"n": [2]}]}})"));
    const auto items = reply.resultItemsWithKey<TRVOutputNetData>(QStringLiteral("results"));
    ASSERT_TRUE(items);
    EXPECT_EQ(items->front().figureWithDataDicKey(QStringLiteral("n")), 1);
    // The list in the second entry goes unnoticed until it is read: taking the items and reading
    // the first entry leave the reply unmarked.
    EXPECT_FALSE(reply.isMisshapen());
    EXPECT_EQ(items->back().figureWithDataDicKey(QStringLiteral("n")), std::nullopt);
    EXPECT_TRUE(reply.isMisshapen());
}

namespace {
// The class names itself as the template argument, which lets the inherited copy() create this
// class without an override here.
class TRVTestLoginInputNetData : public TRVInputNetDataOf<TRVTestLoginInputNetData>
{
public:
    QString phone;
    bool isValid() const override { return !phone.isEmpty(); }
};
} // namespace

TEST(ReplyEnvelope, InputRecordCopyIsABlankRecordOfTheSameClass)
{
    TRVTestLoginInputNetData record;
    record.phone = QStringLiteral("13800000000");
    // Filled so that the empty dictionary of the copy below proves something.
    record.paramsDictionary().insert(QStringLiteral("phone"), record.phone);
    ASSERT_TRUE(record.isValid());

    const std::unique_ptr<TRVInputNetData> copy = record.copy();
    // Only borrows the record; the unique_ptr above keeps ownership.
    auto* typed = dynamic_cast<TRVTestLoginInputNetData*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_TRUE(typed->phone.isEmpty());
    EXPECT_TRUE(copy->paramsDictionary().isEmpty());
    EXPECT_FALSE(copy->isValid());
    // The plain base record asks for nothing and is valid when blank; the phone requirement comes
    // from the override.
    EXPECT_TRUE(TRVInputNetData().isValid());
}

// Unset means std::nullopt and not empty text, which would look like a field sent as null.
TEST(ReplyEnvelope, OutputRecordStartsWithNothingSet)
{
    const TRVOutputUIData record;
    EXPECT_FALSE(record.status().has_value());
    EXPECT_FALSE(record.errorCode().has_value());
    EXPECT_FALSE(record.message().has_value());
    EXPECT_FALSE(record.dataDictionary().has_value());
}
