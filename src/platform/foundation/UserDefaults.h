#pragma once

#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

namespace platform {

// The user-defaults store: typed values under text keys, kept in an INI file
// in the preferences folder. Writes are atomic on disk (QSettings writes a
// temporary file and renames it), so a process that dies mid-write leaves the
// previous file readable.
class UserDefaults
{
public:
    explicit UserDefaults(const QString& filePath);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The store of the current home folder.
    static UserDefaults& standard();
    static void resetStandard();

    bool contains(const QString& key) const;
    QVariant object(const QString& key) const;
    void setObject(const QString& key, const QVariant& value);

    std::optional<QString> string(const QString& key) const;
    void setString(const QString& key, const QString& value);

    std::optional<bool> boolean(const QString& key) const;
    void setBoolean(const QString& key, bool value);

    std::optional<qint64> integer(const QString& key) const;
    void setInteger(const QString& key, qint64 value);

    std::optional<QStringList> stringList(const QString& key) const;
    void setStringList(const QString& key, const QStringList& value);

    void remove(const QString& key);
    // Writes pending changes to disk; false when the file could not be written.
    bool synchronize();

    QString filePath() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace platform
