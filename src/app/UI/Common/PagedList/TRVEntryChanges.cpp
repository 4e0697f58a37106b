/*
 * Own form tickets are checked first, even for a failed answer, so only a success under no held
 * ticket sets the flag.
 */
#include "UI/Common/PagedList/TRVEntryChanges.h"

#include "DataController/Common/TRVOutputUIData.h"

TRVEntryChanges::Heard TRVEntryChanges::hear(const TRVOutputUIData* answer)
{
    const bool done = answer && answer->isSuccess();
    if (m_formSaves.take(answer))
        return done ? Heard::OwnFormSaved : Heard::Nothing;
    if (!done)
        return Heard::Nothing;
    m_changedElsewhere = true;
    return Heard::ChangedElsewhere;
}
