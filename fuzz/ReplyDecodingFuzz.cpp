// Any bytes as a reply body: nothing the client reads from a reply may crash,
// and what the coding writes it reads back unchanged.
#include "DataController/Common/TRVOutputNetData.h"
#include "Service/details/utils/TRVBodyCoding.h"
#include "wire/WireCodec.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Every field of a reply through the text rules, nested dictionaries too.
void readFields(const QVariantMap& dictionary, int depth)
{
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        const QVariant value = TRVOutputNetData::stringValueWithDictionary(&dictionary, it.key());
        require(value.isValid());
        (void)TRVOutputNetData::textValue(value);
        if (depth < 4 && it.value().typeId() == QMetaType::QVariantMap)
            readFields(it.value().toMap(), depth + 1);
    }
}

void readReply(const QString& text)
{
    const QVariant json = QJsonDocument::fromJson(text.toUtf8()).toVariant();
    if (json.typeId() != QMetaType::QVariantMap)
        return;
    const TRVOutputNetData reply(json.toMap());
    (void)reply.status();
    (void)reply.errorCode();
    (void)reply.message();
    (void)reply.resultListWithKey(QStringLiteral("list"));
    readFields(reply.dataDictionary(), 0);
    if (reply.resultDictionary())
        readFields(*reply.resultDictionary(), 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // The reply as it comes, by both switches.
    for (const bool encrypt : {true, false}) {
        if (const std::optional<QString> text = TRVBodyCoding::decodeData(bytes, encrypt))
            readReply(*text);
    }
    (void)TRVBodyCoding::percentUnescape(bytes);

    // What is coded comes back as it was.
    const std::optional<QByteArray> base64 = TRVBodyCoding::base64Decode(TRVBodyCoding::base64Encode(bytes));
    require(bytes.isEmpty() ? !base64 : base64 == bytes);
    const std::optional<QString> text = TRVBodyCoding::fromUtf8(bytes);
    require(TRVBodyCoding::percentUnescape(TRVBodyCoding::percentEscape(bytes)) == text);
    if (text && !text->isEmpty()) {
        for (const bool escaped : {true, false})
            require(TRVBodyCoding::decodeData(devserver::WireCodec::encodeReply(bytes, true, escaped), true) == text);
        require(TRVBodyCoding::decodeData(devserver::WireCodec::encodeReply(bytes, false), false) == text);
        readReply(*text);
    }
    return 0;
}
