/*
 * Passes a recognition's events to the delegate through tell(), whose answer lets the caller stop
 * once the recogniser is cancelled or gone. Refusals are posted instead, because listening never
 * began.
 */
#include "speech/SpeechRecognizerBase.h"

#include "Scheduler.h"

#include <QPointer>

namespace platform {

QVariantList SpeechRecognizerBase::resultsOf(const QString& text)
{
    return {QVariantMap{{text, QStringLiteral("100")}}};
}

template <class Call> bool SpeechRecognizerBase::tell(Call call)
{
    const QPointer<QObject> self(this);
    if (SpeechRecognizerDelegate* delegate = m_delegate.get())
        call(delegate);
    // The guard is a local, so it can be read after the recogniser is destroyed; m_listening
    // can't, hence the order. Without a delegate the answer still follows m_listening.
    return !self.isNull() && m_listening;
}

bool SpeechRecognizerBase::tellBegin()
{
    return tell([](SpeechRecognizerDelegate* d) { d->onBeginOfSpeech(); });
}

bool SpeechRecognizerBase::tellVolume(int volume)
{
    return tell([volume](SpeechRecognizerDelegate* d) { d->onVolumeChanged(volume); });
}

bool SpeechRecognizerBase::tellResults(const QString& text, bool isLast)
{
    return tell([&text, isLast](SpeechRecognizerDelegate* d) { d->onResults(resultsOf(text), isLast); });
}

void SpeechRecognizerBase::tellEnd(const Error& error, bool hadSpeech)
{
    if (hadSpeech && !tell([](SpeechRecognizerDelegate* d) { d->onEndOfSpeech(); }))
        return;
    // Cleared before onEnd, so the delegate may call start() again from inside it.
    m_listening = false;
    tell([&error](SpeechRecognizerDelegate* d) { d->onEnd(error); });
}

void SpeechRecognizerBase::refuse(SpeechRecognizer::ErrorCode code, const QString& description)
{
    const Error error(errorDomain(), code, description);
    // Posted so that start() has returned false before onEnd arrives.
    Scheduler::post(
        [this, error] {
            if (SpeechRecognizerDelegate* delegate = m_delegate.get())
                delegate->onEnd(error);
        },
        this);
}

} // namespace platform
