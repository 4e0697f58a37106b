#pragma once

#include "DataController/TRVDataControllerBroadcasts.h"
#include "Service/TRVLifeToken.h"

#include <QString>

class TRVOutputUIData;

// The listeners of the data facade. A screen derives from this class,
// registers with TRVDataControllerManager::addObserver and overrides the
// answers it cares about; every other method does nothing.
//
// The record argument: every answer passes its result record as a pointer to
// the base TRVOutputUIData, valid for the duration of the call (copy it to keep
// it); the settings changes pass nullptr. A listener reads the family's fields
// through recordAs<T>(), which answers nullptr for a record of another kind
// instead of misreading it.
//
// A listener that is destroyed leaves the facade's list on its own: the list
// never keeps a listener alive and never calls one that is gone.
class TRVDataControllerInterface
{
public:
    virtual ~TRVDataControllerInterface() = default;

#define TRV_DECLARE_BROADCAST(name) virtual void TRVDataController_##name(const TRVOutputUIData* /*data*/) {}
    TRV_DATA_CONTROLLER_BROADCASTS(TRV_DECLARE_BROADCAST)
#undef TRV_DECLARE_BROADCAST

    // The picture at `url` is cached at `path` (empty when none was obtained).
    virtual void TRVDataController_GetImageDidFinishedWithURL(const QString& /*url*/, const QString& /*path*/) {}

    template <class Record> static const Record* recordAs(const TRVOutputUIData* data)
    {
        return dynamic_cast<const Record*>(data);
    }

private:
    friend class TRVDataControllerManager;
    TRVLifeToken m_listenerLife;
};

// One broadcast of the listeners, kept as a value.
using TRVBroadcast = void (TRVDataControllerInterface::*)(const TRVOutputUIData*);
