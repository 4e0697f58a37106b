/*
 * Acts out a recognition from a text the service supplies, with one timer driving each step:
 * start() splits the text, beginSpeech() tells the beginning, nextPiece() hands out one piece a
 * tick and finish() tells the end. The delegate may cancel or destroy the recogniser inside a
 * tell, so the steps go on only when the tell answers true.
 */
#include "speech/LocalSpeechRecognizer.h"

#include "speech/LocalSpeechService.h"

#include <QRegularExpression>

namespace platform {

LocalSpeechRecognizer::LocalSpeechRecognizer(LocalSpeechService* service) : m_service(service) {}

bool LocalSpeechRecognizer::start()
{
    if (isListening())
        return false;
    if (!m_service || !m_service->hasUtility()) {
        refuse(NotReady, QStringLiteral("speech service not set up"));
        return false;
    }
    setListening(true);
    m_heard = false;
    // A text of blanks alone leaves no pieces and counts as silence.
    m_pieces = m_service->takeSpeech().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    m_service->log(QStringLiteral("listening; hears %1 piece(s)").arg(m_pieces.size()));
    if (m_pieces.isEmpty()) {
        bool ok = false;
        // "3000" waits 3000 ms; a missing, unreadable, zero or negative value falls back to the
        // default.
        const qint64 silence = parameter(beginSilenceKey()).toLongLong(&ok);
        m_timer.start(ok && silence > 0 ? silence : LocalSpeechService::DefaultBeginSilenceMs,
                      [this] { finish(); });
    } else {
        m_timer.start(LocalSpeechService::BeginMs, [this] { beginSpeech(); });
    }
    return true;
}

void LocalSpeechRecognizer::stop()
{
    if (!isListening())
        return;
    // What is left of the text is heard at once, as when a speaker is cut short.
    m_timer.start(0, [this] {
        // When stop() comes before beginSpeech() has run, the beginning is still told ahead of the
        // results.
        if (!m_heard && !m_pieces.isEmpty() && !tellBegin())
            return;
        // Worked out before the loop empties the list, since finish() chooses between success and
        // NoSpeech by it.
        m_heard = m_heard || !m_pieces.isEmpty();
        while (!m_pieces.isEmpty()) {
            const QString text = m_pieces.takeFirst();
            if (!tellResults(piece(text), m_pieces.isEmpty()))
                return;
        }
        finish();
    });
}

void LocalSpeechRecognizer::cancel()
{
    m_timer.stop();
    m_pieces.clear();
    if (isListening() && m_service)
        m_service->log(QStringLiteral("cancelled"));
    // The delegate is not told. If it cancels from inside a tell, that tell now answers false and
    // the step that made it returns.
    setListening(false);
}

void LocalSpeechRecognizer::beginSpeech()
{
    m_heard = true;
    if (tellBegin())
        m_timer.start(
            LocalSpeechService::PieceMs, [this] { nextPiece(); }, true);
}

void LocalSpeechRecognizer::nextPiece()
{
    const QString text = m_pieces.takeFirst();
    const bool isLast = m_pieces.isEmpty();
    // Stopped before the delegate is called: another tick would take from an empty list.
    if (isLast)
        m_timer.stop();
    if (!tellVolume(12) || !tellResults(piece(text), isLast) || !isLast)
        return;
    finish();
}

void LocalSpeechRecognizer::finish()
{
    m_timer.stop();
    if (m_service)
        m_service->log(m_heard ? QStringLiteral("ended") : QStringLiteral("heard nothing"));
    tellEnd(m_heard ? Error::success(errorDomain())
                    : Error(errorDomain(), NoSpeech, QStringLiteral("no speech heard")),
            m_heard);
}

// Without punctuation ("asr_ptt" = "0") the service leaves punctuation out of its texts.
QString LocalSpeechRecognizer::piece(const QString& text) const
{
    // With "0", "61,23." becomes "6123"; a piece of punctuation alone is still told, as an empty
    // text.
    if (parameter(punctuationKey()) != QLatin1String("0"))
        return text;
    QString plain;
    for (const QChar c : text) {
        if (!c.isPunct())
            plain += c;
    }
    return plain;
}

} // namespace platform
