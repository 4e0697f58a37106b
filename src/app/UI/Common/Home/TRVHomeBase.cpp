#include "UI/Common/Home/TRVHomeBase.h"

#include "Common/TRVNotificationNames.h"
#include "DataController/TRVDataControllerManager.h"
#include "Persistence/TRVPersistentManager.h"
#include "UI/Common/Base/TRVPageUtility.h"

#include "NotificationCenter.h"
#include "controllers/StatusBar.h"
#include "controllers/Window.h"

TRVHomeBase::TRVHomeBase(QObject* parent) : TRVBaseViewController(parent)
{
    setHidesNavigationBar(true);
}

TRVHomeBase::~TRVHomeBase()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void TRVHomeBase::viewDidDisappear(bool animated)
{
    TRVBaseViewController::viewDidDisappear(animated);
    if (m_carousel)
        m_carousel->stop();
}

void TRVHomeBase::showStatusStrip()
{
    if (ui::Window* window = this->window() ? this->window() : ui::Window::keyWindow())
        window->statusBar()->setStyle(ui::StatusBar::Style::Dark);
    setStatusBackGroundColor(Qt::transparent);
}

void TRVHomeBase::push(TRVBaseViewController* screen)
{
    TRVPageUtility::pushViewController(screen, this, true);
}

void TRVHomeBase::withMember(const std::function<void()>& open)
{
    if (!DCManager().isLogin()) {
        platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::LoginViewControllerTransfer);
        return;
    }
    open();
}

void TRVHomeBase::TRVDataController_GetAdvertisementImagesDidFinished(const TRVOutputUIData* data)
{
    if (m_carousel)
        m_carousel->takeAnswer(data);
}

void TRVHomeBase::TRVDataController_AuthorizeFaildDidFinished(const TRVOutputUIData*)
{
    TRVPersistentManager::getInstance().logout();
    platform::NotificationCenter::defaultCenter().post(TRVNotificationNames::AuthorizeFail);
}
