#pragma once

#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "DataController/Common/TRVAnswerTickets.h"
#include "DataController/TRVDataControllerInterface.h"
#include "UI/Common/Base/TRVTabbarViewControllerDelegate.h"
#include "UI/Common/Base/TRVUpdateOffer.h"

#include "controllers/ViewController.h"
#include "overlays/AlertView.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class TRVDataControllerManager;
class TRVNavigationController;
class TRVTabbarViewController;

namespace platform {
struct Notification;
}
namespace ui {
class ImageView;
}

// The root screen once the first start is over: the tab set of the region,
// each tab a stack around the region's screen of that role. It keeps the
// message tab in step with the login, rebuilds the tabs when the region
// changes, presents the region's login when a screen asks for one, offers a
// new login when the login is no longer valid, and offers updates.
class MainViewController : public ui::ViewController,
                           public TRVTabbarViewControllerDelegate,
                           public ui::AlertViewDelegate,
                           public TRVDataControllerInterface
{
    Q_OBJECT
public:
    static constexpr int UpdateAlertTag = TRVUpdateOffer::AlertTag;
    static constexpr int HomeTabIndex = 0;
    static constexpr int MessageTabIndex = 1;
    static constexpr int WelcomeImageMs = 3000;
    static constexpr int TabHeight = 50;

    // One tab's picture-name stems and title.
    struct TabConfig
    {
        QString normalImage;
        QString selectedImage;
        QString title;
    };

    explicit MainViewController(QObject* parent = nullptr);
    ~MainViewController() override;

    TRVTabbarViewController* tabbarViewController();
    TRVDataControllerManager& DCManager();
    const QList<TabConfig>& tabbarConfigArray() const { return m_tabbarConfigArray; }
    // The string table at the last rebuild; the suffix of every tab picture's name.
    QString regionLocalTable() const { return m_regionLocalTable; }
    // The last login stack built (built for the current region when there is none).
    TRVNavigationController* loginViewController();
    int indexOfTabInLaunch() const { return m_indexOfTabInLaunch; }
    // Set by the launch before the view loads: a launch on the home tab builds
    // the tab set and sends its requests right after the window's first frame,
    // which the start-up picture fills. The tabs are empty until then.
    void setTabsAfterFirstFrame(bool value) { m_tabsAfterFirstFrame = value; }
    void setIndexOfTabInLaunch(int index) { m_indexOfTabInLaunch = index; }
    ui::ImageView* welcomeIV() const { return m_welcomeIV; }
    const std::optional<TRVCheckVersionOutputUIData>& responseData() const { return m_responseData; }

    void updateViewCotrollerWithRegionType(int regionType);
    void regionTypeDidChanged(const platform::Notification& notification);
    void handleNotificationTabView();
    TRVNavigationController* getLoginViewControllerWithRegionType(int regionType);
    TRVNavigationController* getLoginViewControllerWithRegionType(int regionType,
                                                                  const std::optional<QString>& modelType);
    void goToLoginWithObject(const platform::Notification& notification);
    void goToLogin();
    void goToAuthorize();
    static void tellMemberCachesUnclaimed();

    // The tab bar's delegate.
    ui::Image normalImageAtIndex(int index) override;
    ui::Image selectedImageAtIndex(int index) override;
    void didSelectAtIndex(int index, ui::Label* label) override;
    void didDeselectAtIndex(int index, ui::Label* label) override;
    bool shouldSelectAtIndex(int index) override;
    std::optional<QRectF> buttonItemRectAtIndex(int index) override;

    // The facade's answers.
    void TRVDataController_LoginDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_LogoutDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_CheckVersionDidFinished(const TRVOutputUIData* data) override;

    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void sendStartupRequests();
    void showTabsAfterFirstFrame();
    void showStripOverPicture(bool shown);
    void presentLogin(const std::optional<QString>& modelType);
    bool isLoginUp() const;
    void forgetLogin();

    QPointer<TRVTabbarViewController> m_tabbarViewController;
    QList<TabConfig> m_tabbarConfigArray;
    QString m_regionLocalTable;
    QPointer<TRVNavigationController> m_loginViewController;
    int m_indexOfTabInLaunch = 0;
    bool m_tabsAfterFirstFrame = false;
    bool m_tabsAwaitFirstFrame = false;
    ui::ImageView* m_welcomeIV = nullptr;
    std::optional<TRVCheckVersionOutputUIData> m_responseData;
    // The start-up version check; a settings tab's check is that tab's to answer.
    TRVAnswerTickets m_versionCheck;
};
