#pragma once

#include <QString>

namespace platform {

// A home folder belongs to one running program: each keeps windows of its
// lists in memory and would never see another's writes, and two would race
// on the tables. The program claims its home before anything opens a file
// there, and holds the claim until it ends.
//
// The claim is an advisory lock (flock) on `Library/program.lock` in the home.
// The kernel lets go of it when the process ends, however it ends: a program
// killed while it held its home leaves nothing that stops the next start, and
// a process id used again by another process means nothing (a lock file that
// only names a process, checked for staleness, would take that process for
// the owner). The descriptor is closed on exec, so that no child process
// keeps the home.
class HomeLock
{
public:
    enum class Outcome {
        Held,   // this object holds the home
        InUse,  // another running program holds it
        Failed, // the lock could not be made (see `error()`)
    };

    // Tries once, without waiting.
    explicit HomeLock(const QString& home);
    ~HomeLock(); // lets go of the home
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;

    Outcome outcome() const { return m_outcome; }
    // For InUse: the process id the holder wrote into the lock file (0 when unknown).
    qint64 holder() const { return m_holder; }
    // For Failed: what the system said.
    const QString& error() const { return m_error; }
    // One line for the user when the home is not held: what happened, naming the home.
    QString refusal() const;

    static QString lockFilePath(const QString& home);

private:
    QString m_home;
    Outcome m_outcome = Outcome::Failed;
    int m_fd = -1;
    qint64 m_holder = 0;
    QString m_error;
};

} // namespace platform
