#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <optional>

namespace devserver {

// A misbehaviour the server can be told to show for one method, so that the
// client's handling of a slow, broken or lying server can be tested.
struct Fault
{
    enum class Kind {
        None,
        Delay,     // answer normally after `value` ms
        Close,     // close the connection without a byte of answer
        Garbage,   // 200 with a body that decodes in no way
        Empty,     // 200 with an empty body
        Status,    // the normal body under HTTP status `value`
        Half,      // announce the whole body, send half of it, close
        Unescaped, // the enciphered body as bare Base64 (a form the client must also read)
        Hold,      // answer normally once the test releases it (DevServer::releaseHeld)
        Expired,   // the member's login has expired: status "0", errCode "001", the method not run
    };

    Kind kind = Kind::None;
    int value = 0;

    // "delay:2000", "close", "garbage", "empty", "status:500", "half", "unescaped", "hold",
    // "expired", "none".
    static std::optional<Fault> parse(const QString& text);
    QString toString() const;
    friend bool operator==(const Fault&, const Fault&) = default;
};

// Faults by method name; "*" applies to every method without a fault of its
// own. Safe to use from any thread: tests set faults while the server runs.
class FaultPlan
{
public:
    // "method=fault"; "method=none" clears that method. False (with a reason) for a bad spec.
    bool apply(const QString& spec, QString* error = nullptr);
    void set(const QString& method, Fault fault);
    void clear(const QString& method);
    void clearAll();
    Fault faultFor(const QString& method) const;
    QMap<QString, QString> snapshot() const; // method -> fault text

private:
    mutable QMutex m_mutex;
    QMap<QString, Fault> m_faults;
};

} // namespace devserver
