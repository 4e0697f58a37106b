#pragma once

#include "DataController/Goods/DataModel/Persistence/TRVGoodsDetailDraftPersistentData.h"
#include "DataController/Goods/DataModel/Persistence/TRVGoodsContentHistoryPersistentData.h"
#include "DataController/Goods/DataModel/UI/TRVGoodsDetailOutputUIData.h"
#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"
#include "UI/Common/GoodsDetail/TRVCameraPickerController.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "collection/CollectionView.h"
#include "core/Delegate.h"
#include "photos/PhotoLibrary.h"
#include "table/TableViewDelegate.h"
#include "text/TextView.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class TRVGoodsDetailViewController;
class TRVPlaceholderTextView;
class WBTextView;

namespace ui {
class Button;
class Label;
class TableView;
class Toolbar;
} // namespace ui

// The opener of the goods-message editor: told about the message's length
// and photo count, its completion and its abandonment.
class TRVGoodsDetailViewControllerDelegate
{
public:
    virtual ~TRVGoodsDetailViewControllerDelegate() = default;
    virtual void goodsDetailViewController(TRVGoodsDetailViewController* screen, int contentLength,
                                           int selectImageCount)
    {
        Q_UNUSED(screen);
        Q_UNUSED(contentLength);
        Q_UNUSED(selectImageCount);
    }
    virtual void goodsDetailViewControllerDidEndEditting(TRVGoodsDetailViewController* screen) { Q_UNUSED(screen); }
    virtual void goodsDetailViewControllerDidCancel(TRVGoodsDetailViewController* screen) { Q_UNUSED(screen); }
};

// "寄件口信": the goods message a sender attaches to an order, a short text
// with emoticons (30 counted characters) and up to 9 photos. It stays a local
// draft until the order has a number, then its photos are written and it is
// uploaded in the background. The same screen shows an uploaded or received
// message from the server, with a share button.
class TRVGoodsDetailViewController : public TRVBaseViewController,
                                     public ui::TextViewDelegate,
                                     public ui::CollectionViewDataSource,
                                     public ui::CollectionViewDelegate,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate,
                                     public TRVImagesPickerControllerDelegate,
                                     public TRVCameraPickerControllerDelegate
{
    Q_OBJECT
public:
    // The goods of one of the member's orders or waybills; the message of an
    // order being filled in is only what was typed, which stays.
    MemberHold memberHold() const override
    {
        return m_orderID || m_waybillID ? MemberHold::OneObject : MemberHold::Nothing;
    }
    static QString beginUploadingNotification()
    {
        return QStringLiteral("TRVGoodsDetailViewControllerBeginUploadingNotification");
    }

    explicit TRVGoodsDetailViewController(QObject* parent = nullptr);
    ~TRVGoodsDetailViewController() override;

    // The order form's editor, made once and kept: no order number yet.
    static TRVGoodsDetailViewController* createDetail();
    static TRVGoodsDetailViewController* createDetailByOrderID(const std::optional<QString>& orderID);
    // A row of the sent list: upload status "2" shows the server's copy, "3" offers the draft again.
    static TRVGoodsDetailViewController* showDetailWithOrderID(const std::optional<QString>& orderID,
                                                               const std::optional<QString>& mediaType,
                                                               const std::optional<QString>& uploadStatus);
    // A received message, by waybill.
    static TRVGoodsDetailViewController* showDetailWithWaybillID(const std::optional<QString>& waybillID,
                                                                 const std::optional<QString>& mediaType);

    // After the order was submitted: the draft takes the order number and is
    // uploaded for the member (only stored when either is missing); then the screen leaves,
    // holding no order number again: it is the form's editor for the next order.
    // Without text or photos it does nothing.
    void uploadGoodsDetailWithOrderID(const QString& orderID, const QString& userID);

    void setDelegate(TRVGoodsDetailViewControllerDelegate* delegate) { m_delegate = delegate; }
    TRVGoodsDetailViewControllerDelegate* delegate() const { return m_delegate.get(); }

    bool isEditMode() const { return m_isEditMode; }
    void setIsEditMode(bool editMode);
    bool uploadSuccessed() const { return m_uploadSuccessed; }
    bool isReUpload() const { return m_isReUpload; }
    bool isSender() const { return m_isSender; }
    std::optional<QString> orderID() const { return m_orderID; }
    std::optional<QString> waybillID() const { return m_waybillID; }
    std::optional<QString> mediaType() const { return m_mediaType; }
    const QList<platform::PhotoAsset>& selectedAssetsArray() const { return m_selectedAssetsArray; }
    const std::optional<TRVGoodsDetailOutputUIData>& goodsDetailData() const { return m_goodsDetailData; }
    const TRVGoodsDetailDraftPersistentData& goodsDetailDraft() const { return m_goodsDetailDraft; }
    const QList<TRVGoodsContentHistoryPersistentData>& contentHistoryArray() const { return m_contentHistoryArray; }

    // The views, for the screen's own layout and for tests.
    WBTextView* outputTextView() const { return m_outputTextView; }
    TRVPlaceholderTextView* inputTextView() const { return m_inputTextView; }
    ui::Label* tipLabel() const { return m_tipLabel; }
    ui::Label* inputCountLabel() const { return m_inputCountLabel; }
    ui::CollectionView* photoCollectionView() const { return m_photonCollectionView; }
    ui::Button* deleteButton() const { return m_deleteButton; }
    ui::Toolbar* toolbar() const { return m_toolbar; }
    ui::TableView* suggestionTableView() const { return m_tableView; }

    // ui::TextViewDelegate
    void didBeginEditing(ui::TextView* view) override;
    void didEndEditing(ui::TextView* view) override;
    bool shouldChangeText(ui::TextView* view, int location, int length, const QString& replacement) override;
    void didChange(ui::TextView* view) override;
    // ui::CollectionViewDataSource / ui::CollectionViewDelegate
    int numberOfItems(ui::CollectionView* view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    QSize sizeForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    // ui::TableViewDataSource / ui::TableViewDelegate (the suggestions)
    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;
    // TRVImagesPickerControllerDelegate
    void imagesPickerController(TRVImagesPickerController* picker, const QList<platform::PhotoAsset>& assets) override;
    // TRVCameraPickerControllerDelegate
    void cameraPickerDidTakePhoto(TRVCameraPickerController* picker, const QImage& photo) override;

    void TRVDataController_GetGoodsDetailByOrderIDDidFinished(const TRVOutputUIData* data) override;
    void TRVDataController_GetGoodsDetailByWaybillIDDidFinished(const TRVOutputUIData* data) override;

    void backBarButtonTouched() override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupMainView();
    void reloaData();
    void loadDraft();
    void getGoodsDetail();
    void goodsDetailAnswered(const TRVOutputUIData* data);
    void updateGoodsDetail();
    void updateTextCountLabel();
    // The views at the points of the screen's design, for the view's size and the sender's line.
    void layoutViews();
    // Where the message starts: under the tip's line, or the sender's lines.
    int messageTop();
    int messageBottom();
    void showContentHistory();
    void setupEmotionKeyboard();
    void switchKeyboard();
    void complete();
    void saveContent();
    void upload();
    static void tellPhotosLeftOut(const TRVGoodsDetailDraftPersistentData& draft);
    void showSaveDraftActionSheet();
    void giveup();
    void clearGoodsDetail();
    void shareGoodsDetail();
    void popSelf();
    void tellCountChanged();
    void showImagePickerActionSheet();
    void showImagePicker();
    void showCamera();
    bool isCameraDeviceAvailable() const;
    void showImagePreviewWithIndex(int index);

    ui::Delegate<TRVGoodsDetailViewControllerDelegate> m_delegate;
    bool m_isEditMode = false;
    bool m_uploadSuccessed = true;
    bool m_isReUpload = false;
    bool m_isSender = true;
    std::optional<QString> m_orderID;
    std::optional<QString> m_waybillID;
    std::optional<QString> m_mediaType;
    QList<platform::PhotoAsset> m_selectedAssetsArray;
    std::optional<TRVGoodsDetailOutputUIData> m_goodsDetailData;
    TRVGoodsDetailDraftPersistentData m_goodsDetailDraft;
    QList<TRVGoodsContentHistoryPersistentData> m_contentHistoryArray;
    QPointer<TRVCameraPickerController> m_cameraPickerController;
    bool m_fetching = false;
    TRVPickOnce m_leaving;

    ui::Label* m_tipLabel = nullptr;
    QWidget* m_line = nullptr;
    WBTextView* m_outputTextView = nullptr;
    TRVPlaceholderTextView* m_inputTextView = nullptr;
    ui::Label* m_inputCountLabel = nullptr;
    ui::CollectionView* m_photonCollectionView = nullptr;
    ui::Button* m_deleteButton = nullptr;
    ui::Toolbar* m_toolbar = nullptr;
    ui::TableView* m_tableView = nullptr;
};
