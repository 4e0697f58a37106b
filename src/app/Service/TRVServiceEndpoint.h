#pragma once

#include <QString>

#include <functional>

// Where requests are posted: the endpoint of every server call and the
// advertisement-picture service. Request classes read them when they are
// created. A test installs URLs of its own through ScopedOverride.
namespace TRVServiceEndpoint {

QString QUBIXUrl();
QString homeADUrl();

class ScopedOverride
{
public:
    ScopedOverride(QString endpoint, QString advertisement);
    ~ScopedOverride();
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    ScopedOverride* m_previous = nullptr;
    QString m_endpoint;
    QString m_advertisement;
    friend QString QUBIXUrl();
    friend QString homeADUrl();
};

} // namespace TRVServiceEndpoint
