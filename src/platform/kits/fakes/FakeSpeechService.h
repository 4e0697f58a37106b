#pragma once

#include "fakes/LiveObjects.h"
#include "speech/SpeechRecognizerBase.h"
#include "speech/SpeechService.h"

namespace platform::fakes {

// A recogniser the test speaks through: hear() gives a result at once while
// it listens, finish() ends the recognition. stop() and cancel() are
// recorded; after cancel nothing is delivered.
class FakeSpeechRecognizer final : public SpeechRecognizerBase
{
public:
    bool start() override;
    void stop() override { ++m_stops; }
    void cancel() override;

    // False when it was not listening (the result went nowhere).
    bool hear(const QString& text, bool isLast = false);
    void finish(const Error& error = Error::success());

    void setStartSucceeds(bool succeeds) { m_startSucceeds = succeeds; }
    int starts() const { return m_starts; }
    int stops() const { return m_stops; }
    int cancels() const { return m_cancels; }

private:
    bool m_startSucceeds = true;
    bool m_spoke = false;
    int m_starts = 0;
    int m_stops = 0;
    int m_cancels = 0;
};

// Hands out fake recognisers and keeps sight of them for the test.
class FakeSpeechService final : public SpeechService
{
public:
    void setLogLevel(int level) override { m_logLevel = level; }
    void setShowLog(bool show) override { m_showLog = show; }
    void setLogFolder(const QString& folder) override { m_logFolder = folder; }
    bool createUtility(const QString& parameters) override;
    std::unique_ptr<SpeechRecognizer> createRecognizer() override;

    int logLevel() const { return m_logLevel; }
    bool showLog() const { return m_showLog; }
    QString logFolder() const { return m_logFolder; }
    QString utilityParameters() const { return m_utilityParameters; }
    // The recognisers made so far that still exist, oldest first.
    QList<FakeSpeechRecognizer*> recognizers() const { return m_made.alive(); }
    // The newest recogniser that still exists; nullptr when none.
    FakeSpeechRecognizer* lastRecognizer() const { return m_made.last(); }

private:
    int m_logLevel = 0;
    bool m_showLog = false;
    QString m_logFolder;
    QString m_utilityParameters;
    LiveObjects<FakeSpeechRecognizer> m_made;
};

} // namespace platform::fakes
