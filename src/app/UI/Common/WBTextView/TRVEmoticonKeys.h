#pragma once

#include <QHash>
#include <QList>
#include <QString>

// The emoticons the application knows: key texts (a name in square brackets,
// "[微笑]") and the pictures that stand for them, in the keyboard's order,
// read once from the bundled "EmotionKeys" list. The rich text view draws
// these keys as pictures and the emoticon keyboard offers them.
class TRVEmoticonKeys
{
public:
    struct Entry
    {
        QString key;
        QString imageName;
    };

    // The bundled list (empty when it is missing).
    static const TRVEmoticonKeys& shared();
    // The text emoticons of the keyboard's second group, from "EmotionTextKeys".
    static const QStringList& textKeys();

    TRVEmoticonKeys() = default;
    explicit TRVEmoticonKeys(const QList<Entry>& entries);

    const QList<Entry>& entries() const { return m_entries; }
    bool contains(const QString& key) const { return m_images.contains(key); }
    // The picture's name for a key; empty for a text that is not a key.
    QString imageName(const QString& key) const { return m_images.value(key); }

private:
    QList<Entry> m_entries;
    QHash<QString, QString> m_images;
};
