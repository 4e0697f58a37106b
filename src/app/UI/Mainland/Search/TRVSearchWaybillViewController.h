#pragma once

#include "controls/Button.h"
#include "controls/ImageView.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "table/TableView.h"

#include "UI/Common/Base/TRVBaseViewController.h"

#include "DataController/Waybill/DataModel/Persistence/TRVWaybillQueryHistoryPersistentData.h"

#include "overlays/AlertView.h"
#include "speech/SpeechRecognizer.h"
#include "table/TableViewDelegate.h"
#include "text/TextField.h"

#include <QList>
#include <QPointer>

#include <memory>

class TRVCodeScanViewController;

// The mainland track-a-shipment screen: one 12-digit number typed, scanned
// or spoken opens the public waybill detail; below, the numbers answered
// before (newest first, with the member's memo) can be opened again, swiped
// away or cleared. The screen itself asks the server nothing.
class TRVSearchWaybillViewController : public TRVBaseViewController,
                                       public ui::TextFieldDelegate,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate,
                                       public ui::AlertViewDelegate,
                                       public platform::SpeechRecognizerDelegate
{
    Q_OBJECT
public:
    static constexpr int SearchDelayMs = 200;
    static constexpr int ClearAlertTag = 43203;
    static constexpr int RowHeight = 50;
    static constexpr int HeaderHeight = 30;
    static constexpr int FooterHeight = 50;
    static constexpr int FadeInMs = 300;

    explicit TRVSearchWaybillViewController(QObject* parent = nullptr);
    ~TRVSearchWaybillViewController() override;

    void loadData();
    void showScan();
    void showMic();
    void searchButtonTouched();
    void clearButtonTouched();

    const QList<TRVWaybillQueryHistoryPersistentData>& queryWaybillHistoryArray() const { return m_history; }
    TRVCodeScanViewController* codeScanViewController();

    ui::TextField* waybillTextField() const { return m_waybillTextField; }
    ui::TableView* tableview() const { return m_tableview; }
    QWidget* backgroudView() const { return m_backgroudView; }
    ui::ImageView* searchImageView() const { return m_searchImageView; }
    ui::Button* scanButton() const { return m_scanButton; }
    ui::Toolbar* toolbar() const { return m_toolbar; }
    QWidget* footView();
    platform::SpeechRecognizer* recognizer() const { return m_recognizer.get(); }

    // Text field.
    bool shouldChangeCharacters(ui::TextField* field, int location, int length, const QString& replacement) override;
    bool shouldReturn(ui::TextField* field) override;
    // History list.
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    bool canEditRow(ui::TableView* table, const ui::IndexPath& path) override;
    void commitEditingStyle(ui::TableView* table, ui::EditingStyle style, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForHeader(ui::TableView* table, int section) override;
    int heightForFooter(ui::TableView* table, int section) override;
    QWidget* viewForHeader(ui::TableView* table, int section) override;
    QWidget* viewForFooter(ui::TableView* table, int section) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    // The clear question.
    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override;
    // Speech.
    void onResults(const QVariantList& results, bool isLast) override;
    void onEnd(const platform::Error& error) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void scanCodeFinished(const platform::Notification& notification);
    void searchLater();
    void updateSearchImage(const QString& text);
    void openDetail(const QString& waybillID, bool animated);

    QList<TRVWaybillQueryHistoryPersistentData> m_history;
    QPointer<QWidget> m_waybillWarperView;
    QPointer<ui::ImageView> m_searchImageView;
    QPointer<ui::TextField> m_waybillTextField;
    QPointer<ui::TableView> m_tableview;
    QPointer<QWidget> m_backgroudView;
    QPointer<ui::ImageView> m_tipImageView;
    QPointer<ui::Label> m_tipLabel;
    QPointer<ui::Button> m_scanButton;
    QPointer<ui::Toolbar> m_toolbar;
    QPointer<QWidget> m_footView;
    std::unique_ptr<platform::SpeechRecognizer> m_recognizer;
};
