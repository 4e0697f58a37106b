#include "UI/Mainland/Setup/TRVSettingRegionViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "controls/Button.h"

void TRVSettingRegionViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    auto* confirm = new ui::Button(ui::Button::Type::Custom, view());
    confirm->setObjectName(QStringLiteral("confirmButton"));
    confirm->setTitle(TRVLocalizedString("确定"));
    confirm->setTitleColor(Qt::white);
    confirm->setBackgroundColor(QColor(235, 29, 33));
    confirm->setCornerRadius(4);
    confirm->setGeometry(20, 40, 280, 44);
    connect(confirm, &ui::Button::clicked, this, [this] { confirmCountry(DCManager().countryCode()); });
}

void TRVSettingRegionViewController::confirmCountry(int countryCode)
{
    DCManager().setCountryCode(countryCode);
    if (TRVPersistentManager::getInstance().m_isFirstStartUp()) {
        if (m_delegate)
            m_delegate->finishedSettingCountry();
        return;
    }
    TRVPageUtility::popViewController(navigationController(), true);
}
