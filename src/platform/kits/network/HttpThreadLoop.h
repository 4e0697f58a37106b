#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <utility>

namespace platform {

// The network library makes the HTTP thread of a worker's connections itself,
// on a Unix loop that hands out posted events before the sockets'
// notifications, when Qt would make it on its own Unix loop (see
// QtHttpTransport.cpp). That writes Qt's private structures, whose layout
// holds only for the Qt release the library was built against; the choice is
// made here, apart from Qt, so that it can be tried with any release.
enum class HttpThreadLoop {
    QtsOwn,          // Qt makes it on glib's loop itself: nothing to do
    MadeHere,        // the library makes it
    OtherQtReleases, // it should, but the Qt library loaded is not the release built against:
                     // the private structures are left alone and Qt makes the thread its way
};

// Whether two Qt version texts ("6.4.2") name one release: the same major,
// minor and patch numbers. A text without all three names none.
inline bool sameQtRelease(QByteArrayView loaded, QByteArrayView built)
{
    const auto release = [](QByteArrayView text) {
        QList<int> numbers;
        for (const QByteArray& part : QByteArray(text.data(), text.size()).split('.')) {
            bool ok = false;
            const int number = part.toInt(&ok);
            if (!ok || numbers.size() == 3)
                break;
            numbers.append(number);
        }
        return numbers;
    };
    const QList<int> ofLoaded = release(loaded);
    return ofLoaded.size() == 3 && ofLoaded == release(built);
}

// Makes the choice for each new manager and says once, through `say`, when the
// Qt library loaded keeps the library from making the thread.
class HttpThreadLoopChoice
{
public:
    HttpThreadLoopChoice(QByteArray builtQt, std::function<void(const QString&)> say)
        : m_builtQt(std::move(builtQt)), m_say(std::move(say))
    {
    }

    // `otherThreadsOnGlib`: whether the environment has Qt make threads other
    // than the main one on glib's loop in this process; `glibRuns`: whether
    // glib's loop can run here (Qt takes its own where it cannot); `loadedQt`:
    // the version of the Qt library loaded (qVersion()).
    HttpThreadLoop choose(bool otherThreadsOnGlib, bool glibRuns, QByteArrayView loadedQt)
    {
        if (otherThreadsOnGlib && glibRuns)
            return HttpThreadLoop::QtsOwn;
        if (sameQtRelease(loadedQt, m_builtQt))
            return HttpThreadLoop::MadeHere;
        if (!m_said.exchange(true) && m_say)
            m_say(QStringLiteral("trelvo: the Qt library loaded (%1) is not the release this program was built "
                                 "against (%2); its HTTP connections are left to Qt and may not be kept open "
                                 "between requests. Rebuild the program against the Qt installed.")
                      .arg(QString::fromLatin1(loadedQt.data(), loadedQt.size()), QString::fromLatin1(m_builtQt)));
        return HttpThreadLoop::OtherQtReleases;
    }

private:
    QByteArray m_builtQt;
    std::function<void(const QString&)> m_say;
    std::atomic<bool> m_said{false};
};

} // namespace platform
