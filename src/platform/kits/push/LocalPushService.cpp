/*
 * Turns files dropped in a folder into push deliveries and registers without a network. The login
 * is announced once two calls have come, in either order: setupWithLaunchOptions, which also
 * starts the polling, and registerDeviceToken with a token that is not empty. An inbox file is
 * parsed, renamed so that the next pass skips it, and handed to the base class, which queues the
 * delivery. The launch file goes its own way, through launchOptions.
 */
#include "push/LocalPushService.h"

#include "DeviceIdentifier.h"
#include "Folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>

namespace platform {

namespace {

const QLatin1String launchFileName("launch.json");

// The object of a JSON file; nullopt when the file holds anything else.
std::optional<QVariantMap> readObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Broken text and an empty file parse to a null document, so they fail the object test just as
    // an array does.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    return document.object().toVariantMap();
}

// Renames a taken file so that it is not taken twice and a person sees what became of it.
void markTaken(const QString& path, const QString& suffix)
{
    const QString target = path + suffix;
    // QFile::rename does not overwrite, so what an earlier file of the same name left behind has
    // to go first.
    QFile::remove(target);
    // A file that cannot be renamed is deleted instead: left under its name, it would be taken
    // again at the next pass.
    if (!QFile::rename(path, target))
        QFile::remove(path);
}

QString makeRegistrationID()
{
    // Nineteen lower-case hexadecimal digits, the length such services give.
    QString id;
    // Each draw is 0 to 15, which base 16 writes as one digit, so 19 rounds give 19 characters.
    for (int i = 0; i < 19; ++i)
        id += QString::number(QRandomGenerator::system()->bounded(16), 16);
    return id;
}

} // namespace

QString LocalPushService::inboxFolder()
{
    return Folders::home() + QStringLiteral("/Push");
}

QString LocalPushService::registrationIDFile()
{
    return Folders::home() + QStringLiteral("/Library/push-registration-id");
}

QByteArray LocalPushService::deviceToken()
{
    // SHA-256 gives 32 raw bytes whatever the identifier's length, and the same token for the same
    // identifier.
    return QCryptographicHash::hash(DeviceIdentifier::current().toUtf8(), QCryptographicHash::Sha256);
}

void LocalPushService::registerForRemoteNotificationTypes(int types)
{
    setRegisteredTypes(types);
    answerRegistration(deviceToken());
}

QVariantMap LocalPushService::launchOptions()
{
    if (!m_launchOptions) {
        // Set before the file is looked for, so a missing or rejected file is remembered as an
        // empty answer too.
        m_launchOptions = QVariantMap();
        const QString path = inboxFolder() + QLatin1Char('/') + launchFileName;
        if (QFile::exists(path)) {
            const std::optional<QVariantMap> payload = readObject(path);
            if (payload)
                m_launchOptions->insert(remoteNotificationLaunchKey(), *payload);
            markTaken(path, payload ? QStringLiteral(".delivered") : QStringLiteral(".rejected"));
        }
    }
    return *m_launchOptions;
}

void LocalPushService::setupWithLaunchOptions(const QVariantMap& launchOptions)
{
    Q_UNUSED(launchOptions);
    m_setUp = true;
    QDir().mkpath(inboxFolder());
    m_inboxTimer.start(
        InboxPeriodMs, [this] { checkInbox(); }, true);
    registerWhenReady();
}

void LocalPushService::registerDeviceToken(const QByteArray& deviceToken)
{
    m_token = deviceToken;
    registerWhenReady();
}

QString LocalPushService::registrationID() const
{
    QFile file(registrationIDFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The file written below holds 19 digits and a newline, 20 bytes, well within the limit;
    // trimming drops the newline.
    return QString::fromLatin1(file.read(64)).trimmed();
}

void LocalPushService::registerWhenReady()
{
    if (!m_setUp || m_token.isEmpty() || m_registered)
        return;
    // Set for the life of this object: a later token is stored but announces no second login.
    m_registered = true;
    // An id kept from an earlier run is reused, so it stays the same over restarts.
    if (registrationID().isEmpty()) {
        QSaveFile file(registrationIDFile());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(makeRegistrationID().toLatin1() + '\n');
            // QSaveFile puts the file in place only here, so a half-written id is never read.
            file.commit();
        }
    }
    announceLogin();
}

void LocalPushService::checkInbox()
{
    const QDir inbox(inboxFolder());
    // Sorted by name, so 1.json goes out before 2.json; names ending in .delivered or .rejected no
    // longer match.
    const QStringList names = inbox.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // Left for launchOptions; here it would go out as an ordinary remote notification.
        if (name == launchFileName)
            continue;
        const QString path = inbox.filePath(name);
        const std::optional<QVariantMap> object = readObject(path);
        if (!object) {
            QTextStream(stderr) << "push: " << path << " holds no JSON object\n";
            markTaken(path, QStringLiteral(".rejected"));
            continue;
        }
        markTaken(path, QStringLiteral(".delivered"));
        // Both kinds end in .json, so the longer ending decides: a.message.json is a message,
        // a.json a remote notification.
        if (name.endsWith(QLatin1String(".message.json")))
            deliverMessage(*object);
        else
            deliverRemoteNotification(*object);
    }
}

} // namespace platform
