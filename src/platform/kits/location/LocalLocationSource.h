/*
 * A location source driven by one timer. The service is held weakly, so a source that outlives it
 * reports failures.
 */
#pragma once

#include "Scheduler.h"
#include "location/LocationSourceBase.h"

#include <QPointer>

namespace platform {

class LocalLocationService;

class LocalLocationSource final : public LocationSourceBase
{
public:
    explicit LocalLocationSource(LocalLocationService* service) : m_service(service) {}

private:
    void updatingChanged(bool updating) override;
    void report();

    QPointer<LocalLocationService> m_service;
    Timer m_timer;
};

} // namespace platform
