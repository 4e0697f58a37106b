#pragma once

#include <QString>

#include <memory>

namespace platform {

class SpeechRecognizer;

// The speech-recognition service: set up once at start, then a recogniser per screen.
class SpeechService
{
public:
    virtual ~SpeechService() = default;

    // Log level -1 logs nothing.
    virtual void setLogLevel(int level) = 0;
    virtual void setShowLog(bool show) = 0;
    virtual void setLogFolder(const QString& folder) = 0;
    // Parameters as "key=value,key=value", such as "appid=c03e9f27,timeout=20000";
    // false without an application id.
    virtual bool createUtility(const QString& parameters) = 0;

    virtual std::unique_ptr<SpeechRecognizer> createRecognizer() = 0;
};

} // namespace platform
