#include "UserDefaults.h"

#include "Folders.h"

#include <QSettings>

namespace platform {

namespace {
std::unique_ptr<UserDefaults>& standardStore()
{
    static std::unique_ptr<UserDefaults> store;
    return store;
}

// Whether the store already holds `value` under `key` as the file would write
// it. Read back from the file a number or a flag is its text ("7", "true"), a
// one-element list its element, and an empty list no value at all.
bool holds(const QSettings& settings, const QString& key, const QVariant& value)
{
    if (!settings.contains(key))
        return false;
    const QVariant stored = settings.value(key);
    if (stored.typeId() == value.typeId())
        return stored == value;
    if (value.typeId() == QMetaType::QStringList) {
        const QStringList list = value.toStringList();
        if (!stored.isValid())
            return list.isEmpty();
        return stored.typeId() == QMetaType::QString && list == QStringList{stored.toString()};
    }
    const bool scalar = value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Bool;
    return scalar && stored.typeId() == QMetaType::QString && stored.toString() == value.toString();
}
} // namespace

UserDefaults::UserDefaults(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat))
{
}

UserDefaults::~UserDefaults() = default;

UserDefaults& UserDefaults::standard()
{
    auto& store = standardStore();
    if (!store)
        store = std::make_unique<UserDefaults>(Folders::preferences() + QStringLiteral("/defaults.ini"));
    return *store;
}

void UserDefaults::resetStandard()
{
    auto& store = standardStore();
    if (store)
        store->synchronize();
    store.reset();
}

bool UserDefaults::contains(const QString& key) const { return m_settings->contains(key); }

QVariant UserDefaults::object(const QString& key) const { return m_settings->value(key); }

// A value the store already holds is not set again: QSettings would count it
// as a change and rewrite the whole file (two synced writes) at the next
// synchronize(), and the launch sets several values to what they already are.
void UserDefaults::setObject(const QString& key, const QVariant& value)
{
    if (!holds(*m_settings, key, value))
        m_settings->setValue(key, value);
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    if (!contains(key))
        return std::nullopt;
    const QVariant value = m_settings->value(key);
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return std::nullopt;
    return value.toString();
}

void UserDefaults::setString(const QString& key, const QString& value) { setObject(key, value); }

std::optional<bool> UserDefaults::boolean(const QString& key) const
{
    if (!contains(key))
        return std::nullopt;
    // The INI format keeps booleans as the texts "true"/"false"; numbers count as in C.
    const QString text = m_settings->value(key).toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("yes"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("no") || text.isEmpty())
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && number != 0.0;
}

void UserDefaults::setBoolean(const QString& key, bool value) { setObject(key, value); }

std::optional<qint64> UserDefaults::integer(const QString& key) const
{
    if (!contains(key))
        return std::nullopt;
    const QVariant value = m_settings->value(key);
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (ok)
        return number;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return 1;
    return static_cast<qint64>(text.toDouble());
}

void UserDefaults::setInteger(const QString& key, qint64 value) { setObject(key, value); }

std::optional<QStringList> UserDefaults::stringList(const QString& key) const
{
    if (!contains(key))
        return std::nullopt;
    const QVariant value = m_settings->value(key);
    if (value.typeId() == QMetaType::QString) {
        // QSettings stores a one-element list as a plain text.
        return QStringList{value.toString()};
    }
    return value.toStringList();
}

void UserDefaults::setStringList(const QString& key, const QStringList& value)
{
    setObject(key, value);
}

void UserDefaults::remove(const QString& key) { m_settings->remove(key); }

bool UserDefaults::synchronize()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString UserDefaults::filePath() const { return m_settings->fileName(); }

} // namespace platform
