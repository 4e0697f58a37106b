#pragma once

#include <QString>

namespace platform {

// An error value as the service layer passes it around: a domain, a code and a
// human-readable description. Code 0 ("successed") means the exchange worked.
class Error
{
public:
    Error() = default;
    Error(QString domain, int code, QString description)
        : m_domain(std::move(domain)), m_code(code), m_description(std::move(description))
    {
    }

    static Error success(const QString& domain = {}) { return Error(domain, 0, QStringLiteral("successed")); }

    const QString& domain() const { return m_domain; }
    int code() const { return m_code; }
    const QString& description() const { return m_description; }

    bool isError() const { return m_code != 0; }

    friend bool operator==(const Error&, const Error&) = default;

private:
    QString m_domain;
    int m_code = 0;
    QString m_description = QStringLiteral("successed");
};

} // namespace platform
