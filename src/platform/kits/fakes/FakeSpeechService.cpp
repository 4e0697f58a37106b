/*
 * Lets a test play the speaker: hear() and finish() act only between a successful start() and the
 * end of listening.
 */
#include "fakes/FakeSpeechService.h"

namespace platform::fakes {

bool FakeSpeechRecognizer::start()
{
    // Refused starts count too.
    ++m_starts;
    if (isListening() || !m_startSucceeds)
        return false;
    setListening(true);
    m_spoke = false;
    return true;
}

void FakeSpeechRecognizer::cancel()
{
    ++m_cancels;
    setListening(false);
}

bool FakeSpeechRecognizer::hear(const QString& text, bool isLast)
{
    if (!isListening())
        return false;
    // The beginning is told once per recognition, before its first result. If tellBegin() answers
    // false the text is dropped, yet hear() answers true because it was listening.
    if (!m_spoke) {
        m_spoke = true;
        if (!tellBegin())
            return true;
    }
    tellResults(text, isLast);
    return true;
}

void FakeSpeechRecognizer::finish(const Error& error)
{
    if (isListening())
        tellEnd(error, m_spoke);
}

bool FakeSpeechService::createUtility(const QString& parameters)
{
    m_utilityParameters = parameters;
    return parameters.contains(QLatin1String("appid="));
}

std::unique_ptr<SpeechRecognizer> FakeSpeechService::createRecognizer()
{
    auto recognizer = std::make_unique<FakeSpeechRecognizer>();
    m_made.add(recognizer.get());
    return recognizer;
}

} // namespace platform::fakes
