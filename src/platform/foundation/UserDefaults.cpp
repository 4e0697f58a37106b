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

void UserDefaults::setObject(const QString& key, const QVariant& value) { m_settings->setValue(key, value); }

std::optional<QString> UserDefaults::string(const QString& key) const
{
    if (!contains(key))
        return std::nullopt;
    const QVariant value = m_settings->value(key);
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return std::nullopt;
    return value.toString();
}

void UserDefaults::setString(const QString& key, const QString& value) { m_settings->setValue(key, value); }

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

void UserDefaults::setBoolean(const QString& key, bool value) { m_settings->setValue(key, value); }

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

void UserDefaults::setInteger(const QString& key, qint64 value) { m_settings->setValue(key, value); }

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
    m_settings->setValue(key, value);
}

void UserDefaults::remove(const QString& key) { m_settings->remove(key); }

bool UserDefaults::synchronize()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString UserDefaults::filePath() const { return m_settings->fileName(); }

} // namespace platform
