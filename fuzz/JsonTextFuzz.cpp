// Any text as a reply's JSON: the requests' own reader gives exactly what Qt's
// JSON document gives (the same values of the same types, or nothing for both),
// and what it reads as an object the writer writes as Qt's writer does.
#include "JsonTextReference.h"
#include "Service/details/utils/TRVJsonText.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QVariant read = TRVJsonText::read(text);
    require(JsonTextReference::same(read, JsonTextReference::qtRead(text)));
    if (read.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = read.toMap();
        require(TRVJsonText::writeCompact(map) == JsonTextReference::qtWrite(map));
    }
    return 0;
}
