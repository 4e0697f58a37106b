/*
 * Sets a map's name script from the region type read at the call, so a map already set does not
 * follow a later change.
 */
#include "UI/Common/Base/TRVMapNameScript.h"

#include "Persistence/TRVPersistentManager.h"

#include "map/MapView.h"

void TRVWriteMapNamesInRegionScript(ui::MapView* map)
{
    switch (TRVPersistentManager::getInstance().m_regionType()) {
    case 1:
        map->setNameScript(ui::MapView::NameScript::Traditional);
        return;
    case 2:
        map->setNameScript(ui::MapView::NameScript::English);
        return;
    // Every type other than 1 and 2 lands here.
    default:
        map->setNameScript(ui::MapView::NameScript::Simplified);
        return;
    }
}
