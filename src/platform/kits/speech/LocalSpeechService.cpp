/*
 * Stands in for a microphone: recognisers made here take one text per start through takeSpeech()
 * and write to the shared log. A start is refused until createUtility() has stored a non-empty
 * "appid".
 */
#include "speech/LocalSpeechService.h"

#include "speech/LocalSpeechRecognizer.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace platform {

LocalSpeechService::LocalSpeechService(QStringList spokenInTurn) : m_inTurn(std::move(spokenInTurn)) {}

std::unique_ptr<LocalSpeechService> LocalSpeechService::fromEnvironment()
{
    const QString spoken = qEnvironmentVariable("TRELVO_SPEECH");
    return std::make_unique<LocalSpeechService>(spoken.split(QLatin1Char('|'), Qt::SkipEmptyParts));
}

bool LocalSpeechService::createUtility(const QString& parameters)
{
    // Each call replaces the whole set, so an earlier "appid" does not survive a call without one.
    m_utility.clear();
    for (const QString& pair : parameters.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        // Split at the first "=": "a=b=c" stores "b=c" under "a", while "=b" and "b" are skipped.
        if (equals > 0)
            m_utility.insert(pair.left(equals).trimmed(), pair.mid(equals + 1).trimmed());
    }
    return hasUtility();
}

std::unique_ptr<SpeechRecognizer> LocalSpeechService::createRecognizer()
{
    return std::make_unique<LocalSpeechRecognizer>(this);
}

QString LocalSpeechService::takeSpeech()
{
    // Queued texts go first and leave the turn where it was.
    if (!m_queued.isEmpty())
        return m_queued.takeFirst();
    if (m_inTurn.isEmpty())
        return {};
    const QString text = m_inTurn.at(m_nextInTurn);
    // Wraps round: two texts are taken as 0, 1, 0.
    m_nextInTurn = (m_nextInTurn + 1) % m_inTurn.size();
    return text;
}

void LocalSpeechService::log(const QString& line) const
{
    if (m_logLevel < 0)
        return;
    // Comes before the folder check, so lines can be shown with no folder set.
    if (m_showLog)
        QTextStream(stderr) << "speech: " << line << '\n';
    if (m_logFolder.isEmpty())
        return;
    QDir().mkpath(m_logFolder);
    QFile file(QDir(m_logFolder).filePath(QStringLiteral("speech.log")));
    if (file.open(QIODevice::Append | QIODevice::Text))
        QTextStream(&file) << line << '\n';
}

} // namespace platform
