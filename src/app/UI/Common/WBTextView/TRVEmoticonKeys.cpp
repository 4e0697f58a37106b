/*
 * Reads the two bundled emoticon lists from JSON, each on its first use, and keeps them in
 * function-local statics until the program ends. The key list also fills a hash, so a key is found
 * without a scan.
 */
#include "UI/Common/WBTextView/TRVEmoticonKeys.h"

#include "Resources.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray bundledArray(const QString& name)
{
    QFile file(platform::Resources::path(QStringLiteral("data/") + name + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Text that is not valid JSON, or whose top level is not an array, gives an empty array, just
    // as a file that cannot be opened does.
    return QJsonDocument::fromJson(file.readAll()).array();
}

} // namespace

TRVEmoticonKeys::TRVEmoticonKeys(const QList<Entry>& entries) : m_entries(entries)
{
    // If a key occurs twice, both entries stay in the list, but the hash keeps the later picture.
    for (const Entry& entry : entries)
        m_images.insert(entry.key, entry.imageName);
}

const TRVEmoticonKeys& TRVEmoticonKeys::shared()
{
    static const TRVEmoticonKeys keys = [] {
        QList<Entry> entries;
        for (const QJsonValue& value : bundledArray(QStringLiteral("EmotionKeys"))) {
            const QJsonObject entry = value.toObject();
            // A missing or non-string field becomes an empty text, and the entry is still added.
            entries.append({entry.value(QStringLiteral("key")).toString(),
                            entry.value(QStringLiteral("image")).toString()});
        }
        return TRVEmoticonKeys(entries);
    }();
    return keys;
}

const QStringList& TRVEmoticonKeys::textKeys()
{
    static const QStringList texts = [] {
        QStringList list;
        for (const QJsonValue& value : bundledArray(QStringLiteral("EmotionTextKeys")))
            list << value.toString();
        return list;
    }();
    return texts;
}
