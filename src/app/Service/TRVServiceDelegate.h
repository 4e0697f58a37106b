#pragma once

#include "Service/TRVLifeToken.h"
#include "Service/TRVServiceAnswers.h"

#include "Error.h"

#include <QString>
#include <QVariantMap>

// The observers of the service manager. Every method does nothing unless a
// subclass overrides it; an observer hears every answer of the kinds it
// overrides, on the main thread. The service manager's list never keeps an
// observer alive, and an observer that is destroyed drops out of it.
class TRVServiceDelegate
{
public:
    virtual ~TRVServiceDelegate() = default;

#define TRV_DECLARE_SERVICE_ANSWER(name) \
    virtual void TRVHttpService_##name(const platform::Error&, const QVariantMap&) {}
    TRV_SERVICE_ANSWERS(TRV_DECLARE_SERVICE_ANSWER)
#undef TRV_DECLARE_SERVICE_ANSWER

    // The picture at `url` is cached at `path`; the path is empty when no picture was obtained.
    virtual void TRVHttpService_OnRecieveImage(const QString& /*url*/, const QString& /*path*/) {}

    std::weak_ptr<const void> lifeWatch() const { return m_lifeToken.watch(); }

private:
    TRVLifeToken m_lifeToken;
};

// One answer method of the observers, kept as a value.
using TRVServiceAnswer = void (TRVServiceDelegate::*)(const platform::Error&, const QVariantMap&);
