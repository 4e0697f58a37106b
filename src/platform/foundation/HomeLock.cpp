/*
 * Takes an exclusive flock on a file under the home, without waiting, so that a second program
 * trying the same home is refused. The constructor does all the work, and refusal() puts its
 * outcome into words. The descriptor stays open as long as the object lives, because the lock goes
 * with it. The lock decides and not the file: one left behind by an ended process keeps nobody
 * out.
 */
#include "HomeLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// The process id the holder wrote after it took the lock; 0 when none is there yet.
qint64 writtenHolder(int fd)
{
    char text[32] = {};
    const ssize_t length = ::pread(fd, text, sizeof text - 1, 0);
    if (length <= 0)
        return 0;
    bool ok = false;
    // A file holding "4711" and a line break gives 4711; text that is no number, or a number below
    // 1, gives 0.
    const qint64 pid = QByteArray(text, static_cast<qsizetype>(length)).trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}

} // namespace

HomeLock::HomeLock(const QString& home) : m_home(QDir(home).absolutePath())
{
    const QString path = lockFilePath(m_home);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        m_error = QStringLiteral("cannot make the folder %1").arg(QFileInfo(path).absolutePath());
        return;
    }
    // O_CLOEXEC keeps the descriptor out of programs started from this one, which could otherwise
    // hold the lock after it ends.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        m_error = systemError(errno);
        return;
    }
    int locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR)
        locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
    if (locked != 0) {
        // Copied at once, since later calls may change errno.
        const int code = errno;
        if (code == EWOULDBLOCK) {
            m_outcome = Outcome::InUse;
            // The holder may have the lock but not have written its id yet; the 0 read then
            // selects the message without a process number.
            m_holder = writtenHolder(m_fd);
        } else {
            m_error = systemError(code);
        }
        ::close(m_fd);
        // Keeps the destructor from closing the same descriptor number again.
        m_fd = -1;
        return;
    }
    m_outcome = Outcome::Held;
    // For the message of a start refused: which process holds the home.
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    // (Only for that message: a home held without it is held all the same.)
    const bool written =
        ::ftruncate(m_fd, 0) == 0 && ::pwrite(m_fd, pid.constData(), static_cast<size_t>(pid.size()), 0) == pid.size();
    Q_UNUSED(written);
}

HomeLock::~HomeLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the descriptor lets go of the lock
}

QString HomeLock::refusal() const
{
    switch (m_outcome) {
    case Outcome::Held:
        return {};
    case Outcome::InUse:
        if (m_holder > 0)
            return QStringLiteral("the home %1 is in use by another running Trelvo (process %2); "
                                  "quit that one or start with another --home")
                .arg(m_home)
                .arg(m_holder);
        return QStringLiteral("the home %1 is in use by another running Trelvo; quit that one or start with another --home")
            .arg(m_home);
    case Outcome::Failed:
        break;
    }
    return QStringLiteral("cannot lock the home %1 (%2): another program may be using it").arg(m_home, m_error);
}

QString HomeLock::lockFilePath(const QString& home)
{
    return QDir(home).absolutePath() + QStringLiteral("/Library/program.lock");
}

} // namespace platform
