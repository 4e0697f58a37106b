#pragma once

#include "speech/SpeechService.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace platform {

// Speech recognition on this machine, where nobody speaks: it "hears" texts it
// is given. say() queues a text for the next recognition; without one, the
// texts of the environment variable TRELVO_SPEECH (separated by "|") are heard
// in turn, one per recognition; with neither, a recognition hears nothing and
// ends with NoSpeech. A text is heard as pieces split at its blanks, one piece
// each PieceMs, so "6123 4567 8901" gives three results.
//
// Logging follows the settings: nothing at level -1, else one line per
// recognition into speech.log of the log folder, and to standard error when
// the log is shown.
class LocalSpeechService final : public QObject, public SpeechService
{
public:
    static constexpr qint64 BeginMs = 200;
    static constexpr qint64 PieceMs = 400;
    static constexpr qint64 DefaultBeginSilenceMs = 5000;

    explicit LocalSpeechService(QStringList spokenInTurn = {});
    static std::unique_ptr<LocalSpeechService> fromEnvironment();

    void setLogLevel(int level) override { m_logLevel = level; }
    void setShowLog(bool show) override { m_showLog = show; }
    void setLogFolder(const QString& folder) override { m_logFolder = folder; }
    bool createUtility(const QString& parameters) override;
    std::unique_ptr<SpeechRecognizer> createRecognizer() override;

    // What the next recognition hears.
    void say(const QString& text) { m_queued.append(text); }

    bool hasUtility() const { return !m_utility.value(QStringLiteral("appid")).isEmpty(); }
    QString utilityParameter(const QString& key) const { return m_utility.value(key); }

    // The text the next recognition hears; empty when it hears nothing.
    QString takeSpeech();
    void log(const QString& line) const;

private:
    QStringList m_queued;
    QStringList m_inTurn;
    int m_nextInTurn = 0;
    QHash<QString, QString> m_utility;
    int m_logLevel = -1;
    bool m_showLog = false;
    QString m_logFolder;
};

} // namespace platform
