/*
 * Turns fault texts into Fault values and back, and keeps the faults in force by method name. One
 * table of kinds drives both directions, so parse() and toString() agree on the names. apply()
 * checks a whole "method=fault" text before it changes anything, then goes through set() or
 * clear(). The map is reached only under the mutex, which each accessor takes for itself.
 */
#include "server/FaultPlan.h"

#include <QMutexLocker>

#include <array>

namespace devserver {

namespace {

struct KindName
{
    Fault::Kind kind;
    const char* name;
    bool takesValue;
};

// Every kind needs a row here: without one, parse() refuses its name and toString() writes it as
// "none".
constexpr std::array<KindName, 10> kKinds = {{
    {Fault::Kind::None, "none", false},
    {Fault::Kind::Delay, "delay", true},
    {Fault::Kind::Close, "close", false},
    {Fault::Kind::Garbage, "garbage", false},
    {Fault::Kind::Empty, "empty", false},
    {Fault::Kind::Status, "status", true},
    {Fault::Kind::Half, "half", false},
    {Fault::Kind::Unescaped, "unescaped", false},
    {Fault::Kind::Hold, "hold", false},
    {Fault::Kind::Expired, "expired", false},
}};

// Accepts plain digits only, so "-5", "+5" and " 5" are refused. Nine digits give at most
// 999999999, which fits an int, so toInt() cannot overflow.
std::optional<int> strictInt(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return text.toInt();
}

} // namespace

std::optional<Fault> Fault::parse(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString name = colon < 0 ? text : text.left(colon);
    for (const KindName& kind : kKinds) {
        if (name != QLatin1String(kind.name))
            continue;
        // A value is required or forbidden by kind, never ignored: "delay" and "close:1" are both
        // refused, while "delay:2000" splits at index 5 into the name and 2000.
        if (!kind.takesValue)
            return colon < 0 ? std::optional<Fault>(Fault{kind.kind, 0}) : std::nullopt;
        const std::optional<int> value = colon < 0 ? std::nullopt : strictInt(text.mid(colon + 1));
        if (!value)
            return std::nullopt;
        if (kind.kind == Kind::Status && (*value < 100 || *value > 599))
            return std::nullopt;
        return Fault{kind.kind, *value};
    }
    return std::nullopt;
}

QString Fault::toString() const
{
    for (const KindName& entry : kKinds) {
        if (entry.kind == kind)
            return entry.takesValue ? QStringLiteral("%1:%2").arg(QLatin1String(entry.name)).arg(value)
                                    : QString::fromLatin1(entry.name);
    }
    return QStringLiteral("none");
}

// Splits at the first "=" and trims both sides. The error text is written only on failure, and a
// refused spec leaves the plan as it was.
bool FaultPlan::apply(const QString& spec, QString* error)
{
    const qsizetype equals = spec.indexOf(QLatin1Char('='));
    const QString method = equals < 0 ? QString() : spec.left(equals).trimmed();
    const std::optional<Fault> fault = equals < 0 ? std::nullopt : Fault::parse(spec.mid(equals + 1).trimmed());
    if (method.isEmpty() || !fault) {
        if (error)
            *error = QStringLiteral("bad fault \"%1\": expected method=delay:MS|close|garbage|empty|status:CODE|half|"
                                    "unescaped|hold|expired|none").arg(spec);
        return false;
    }
    // "none" removes the entry instead of storing it, so the method falls back to the "*" fault if
    // there is one. Neither call may be made with m_mutex held, as each locks it and it is not
    // recursive.
    if (fault->kind == Fault::Kind::None)
        clear(method);
    else
        set(method, *fault);
    return true;
}

void FaultPlan::set(const QString& method, Fault fault)
{
    QMutexLocker lock(&m_mutex);
    m_faults.insert(method, fault);
}

void FaultPlan::clear(const QString& method)
{
    QMutexLocker lock(&m_mutex);
    m_faults.remove(method);
}

void FaultPlan::clearAll()
{
    QMutexLocker lock(&m_mutex);
    m_faults.clear();
}

Fault FaultPlan::faultFor(const QString& method) const
{
    QMutexLocker lock(&m_mutex);
    const auto own = m_faults.constFind(method);
    // An entry of the method's own wins even when its kind is None, so set() with a default Fault
    // exempts a method from "*". With neither entry, value() returns a default Fault, which is
    // kind None.
    if (own != m_faults.cend())
        return *own;
    return m_faults.value(QStringLiteral("*"));
}

QMap<QString, QString> FaultPlan::snapshot() const
{
    QMutexLocker lock(&m_mutex);
    QMap<QString, QString> texts;
    for (auto it = m_faults.cbegin(); it != m_faults.cend(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

} // namespace devserver
