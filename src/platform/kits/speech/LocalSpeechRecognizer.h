#pragma once

#include "Scheduler.h"
#include "speech/SpeechRecognizerBase.h"

#include <QPointer>
#include <QStringList>

namespace platform {

class LocalSpeechService;

// A recogniser of the local speech service: it hears what the service gives
// it, piece by piece on the scheduler (see LocalSpeechService).
class LocalSpeechRecognizer final : public SpeechRecognizerBase
{
public:
    explicit LocalSpeechRecognizer(LocalSpeechService* service);

    bool start() override;
    void stop() override;
    void cancel() override;

private:
    void beginSpeech();
    void nextPiece();
    void finish();
    QString piece(const QString& text) const;

    QPointer<LocalSpeechService> m_service;
    QStringList m_pieces;
    bool m_heard = false;
    Timer m_timer;
};

} // namespace platform
