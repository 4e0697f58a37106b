#pragma once

#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"
#include "UI/Mainland/Setup/PopupExplainViewController.h"
#include "UI/Mainland/Setup/TRVSetupRules.h"

#include "table/TableViewDelegate.h"

#include <QPointer>

#include <optional>

namespace ui {
class ActivityIndicator;
class Button;
class ImageView;
class Switch;
class TableView;
class TableViewCell;
} // namespace ui

// The settings tab: the region, the notification settings, the
// electronic-waybill switch with its explainer (mainland), the version check,
// feedback, the store page (not in Hong Kong, Macau and Taiwan), a replay of
// the guide pages and the about screen. The regional tabs are this screen
// with their region's row table.
class TRVSetupViewController : public TRVBaseViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public TRVSecondPopupDelegate,
                               public TRVGuidePagesDelegate
{
    Q_OBJECT
public:
    // The device's settings, for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVSetupViewController(QObject* parent = nullptr);
    // The settings tab of a region type, with its row table (see TRVSetupRules::rows).
    explicit TRVSetupViewController(int regionType, QObject* parent = nullptr);
    ~TRVSetupViewController() override;

    ui::TableView* settingItemTV() const { return m_settingItemTV; }
    ui::Switch* eOrderSwitch() const { return m_eOrderSwitch; }
    ui::Button* eOrderInfoBtn() const { return m_eOrderInfoBtn; }
    ui::ImageView* newVersionIV() const { return m_newVersionIV; }
    PopupExplainViewController* popupExplainVC() const { return m_popupExplainVC; }
    TRVGuidePagesViewController* guidPagesVC() const { return m_guidPagesVC; }
    bool isCanCheck() const { return !answerTickets().isWaiting(); }
    QString countryName() const { return m_countryName; }

    void resetEOrderStatus();
    void popupEOrderInfoPage();
    void cancelButtonClicked(ui::ViewController* popup) override;
    void guidePagesLastPagePress(TRVGuidePagesViewController* guidePages) override;

    int numberOfSections(ui::TableView* table) override;
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    void TRVDataController_CheckVersionDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void memberDidChange() override;

private:
    void checkVersion(ui::TableViewCell* cell);
    void endVersionSpinner();
    void replayGuidePages();

    QList<QList<TRVSetupRules::Row>> m_rows;
    std::optional<TRVCheckVersionOutputUIData> m_responseData;
    QString m_countryName;
    ui::TableView* m_settingItemTV = nullptr;
    ui::Switch* m_eOrderSwitch = nullptr;
    ui::Button* m_eOrderInfoBtn = nullptr;
    ui::ImageView* m_newVersionIV = nullptr;
    QPointer<ui::ActivityIndicator> m_activityView;
    QPointer<ui::TableViewCell> m_versionCheckCell;
    PopupExplainViewController* m_popupExplainVC = nullptr;
    QPointer<TRVGuidePagesViewController> m_guidPagesVC;
};
