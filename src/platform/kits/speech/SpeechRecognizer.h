#pragma once

#include "Error.h"

#include <QString>
#include <QVariantList>

namespace platform {

// The screen's side of a recognition. Results arrive as lists whose first
// entry is a map keyed by the recognised text (its value the confidence); a
// recognition may give several such pieces, the last one flagged. Every
// recognition that was not cancelled ends with onEnd, whose error is a
// success (code 0) when it went well.
class SpeechRecognizerDelegate
{
public:
    virtual ~SpeechRecognizerDelegate() = default;
    virtual void onResults(const QVariantList& results, bool isLast)
    {
        Q_UNUSED(results);
        Q_UNUSED(isLast);
    }
    virtual void onEnd(const Error& error) { Q_UNUSED(error); }
    virtual void onVolumeChanged(int volume) { Q_UNUSED(volume); }
    virtual void onBeginOfSpeech() {}
    virtual void onEndOfSpeech() {}
};

// One speech recogniser, as a screen owns it: parameters, then start; stop
// ends listening and waits for the last results; cancel drops the recognition
// and nothing more is delivered.
class SpeechRecognizer
{
public:
    // Parameter keys and the values the screens give them.
    static QString domainKey() { return QStringLiteral("domain"); }          // "iat": dictation
    static QString resultTypeKey() { return QStringLiteral("result_type"); } // "plain": text
    static QString punctuationKey() { return QStringLiteral("asr_ptt"); }    // "0": no punctuation
    static QString beginSilenceKey() { return QStringLiteral("vad_bos"); }   // ms of silence before giving up

    enum ErrorCode
    {
        NoSpeech = 10118,
        NotReady = 21001
    };
    static QString errorDomain() { return QStringLiteral("Speech"); }

    virtual ~SpeechRecognizer() = default;

    virtual void setDelegate(SpeechRecognizerDelegate* delegate) = 0;
    virtual void setParameter(const QString& value, const QString& key) = 0;
    virtual QString parameter(const QString& key) const = 0;
    // False when it cannot listen now: already listening (nothing more is told), or
    // the service is not set up (onEnd tells why).
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual void cancel() = 0;
    virtual bool isListening() const = 0;
};

} // namespace platform
