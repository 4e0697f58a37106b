#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "table/TableViewDelegate.h"

namespace ui {
class Switch;
class TableView;
} // namespace ui

// "消息提醒设置": the do-not-disturb row and the sound and vibration switches,
// shared by the settings tabs of every region. Sound off also stops the
// device's remote notifications.
class TRVNotificationSettingViewController : public TRVBaseViewController,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate
{
    Q_OBJECT
public:
    // The device's settings.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVNotificationSettingViewController(QObject* parent = nullptr);

    ui::TableView* notificationTV() const { return m_notificationTV; }
    ui::Switch* soundSwitch() const { return m_soundSwitch; }
    ui::Switch* shakeSwitch() const { return m_shakeSwitch; }
    void resetSoundStatus();
    void resetShakeStatus();

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    ui::TableView* m_notificationTV = nullptr;
    ui::Switch* m_soundSwitch = nullptr;
    ui::Switch* m_shakeSwitch = nullptr;
};

// "免打扰设置": one of three do-not-disturb modes, the stored one checked.
class TRVNotificationDetailViewController : public TRVBaseViewController,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate
{
    Q_OBJECT
public:
    // The device's settings.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVNotificationDetailViewController(QObject* parent = nullptr);

    ui::TableView* detailTV() const { return m_detailTV; }
    int type() const { return m_type; }

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    ui::TableView* m_detailTV = nullptr;
    int m_type = 0;
};
