#pragma once

#include "DelegatePointer.h"
#include "speech/SpeechRecognizer.h"

#include <QHash>
#include <QObject>

namespace platform {

// Parameters, delegate and listening state shared by the recognisers here, and
// their way of telling the delegate: each tell answers whether the recogniser
// still listens afterwards, since a delegate may cancel or even destroy it
// from inside the call.
class SpeechRecognizerBase : public QObject, public SpeechRecognizer
{
public:
    // A result list of one piece, in the form the delegate receives.
    static QVariantList resultsOf(const QString& text);

    void setDelegate(SpeechRecognizerDelegate* delegate) override { m_delegate = delegate; }
    void setParameter(const QString& value, const QString& key) override { m_parameters.insert(key, value); }
    QString parameter(const QString& key) const override { return m_parameters.value(key); }
    bool isListening() const override { return m_listening; }

protected:
    void setListening(bool listening) { m_listening = listening; }

    bool tellBegin();
    bool tellVolume(int volume);
    bool tellResults(const QString& text, bool isLast);
    // Ends the recognition: end of speech (when there was speech), then onEnd.
    void tellEnd(const Error& error, bool hadSpeech);
    // The reason a start is refused, told at the next turn of the main queue.
    void refuse(SpeechRecognizer::ErrorCode code, const QString& description);

private:
    template <class Call> bool tell(Call call);

    DelegatePointer<SpeechRecognizerDelegate> m_delegate;
    QHash<QString, QString> m_parameters;
    bool m_listening = false;
};

} // namespace platform
