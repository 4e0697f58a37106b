// A goods photo given on the order form goes up with the new order and comes
// back where the sender looks for it: the sent row counts it, and the row's
// camera opens the server's copy with the photo in it. The form keeps its
// goods editor for the next order: what is chosen there for that order never
// reaches the order placed before it.
#include "FillOrderEndToEndTestSupport.h"

#include "Service/TRVUploadMediaQueue.h"
#include "UI/Common/GoodsDetail/TRVGoodsPhotoCell.h"
#include "UI/Common/ImagePicker/TRVAssetsCollectionViewController.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"
#include "UI/Mainland/Send/SendCell/TRVSendCellBase.h"
#include "UI/Mainland/Send/TRVSendViewController.h"

#include "TextClearanceTestSupport.h"

#include "UI/Common/ImagePicker/TRVImagesPreviewController.h"
#include "collection/CollectionView.h"
#include "controllers/StatusBar.h"
#include "controllers/Window.h"
#include "controls/ImageView.h"
#include "controls/Toolbar.h"

#include <functional>

namespace {

// Photo writing, uploads and downloads cross threads and sockets: generous, for a loaded machine.
constexpr int kSlowMachineMs = 60000;

const QColor kGreen(60, 160, 70);
const QColor kBlue(50, 70, 200);

class GoodsPhotoOrderEndToEndTest : public FillOrderEndToEndTest
{
protected:
    platform::PhotoAsset addPhoto(const QColor& colour, const QString& name)
    {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(colour);
        return kits.photoLibrary.addPhoto(image, name);
    }
    // The form's goods editor, from the goods row's camera.
    TRVGoodsDetailViewController* openEditor()
    {
        auto* goods = qobject_cast<TRVFillOrderOtherGoodsCell*>(row(Row::Goods));
        if (!goods || !ui::user::tap(goods->attachmentBtn))
            return nullptr;
        advance(TRVPageUtility::DelayMs);
        return qobject_cast<TRVGoodsDetailViewController*>(top());
    }
    // The editor's grid "add" item, the album, the photo `asset`, then the picker's done.
    void pickPhoto(TRVGoodsDetailViewController* editor, const platform::PhotoAsset& asset)
    {
        const int add = int(editor->selectedAssetsArray().size());
        ASSERT_TRUE(ui::user::tap(editor->photoCollectionView()->cellForItem({0, add})));
        ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("相册")));
        advance(TRVPageUtility::DelayMs);
        auto* picker = qobject_cast<TRVImagesPickerController*>(editor->presentedViewController());
        ASSERT_TRUE(picker);
        auto* grid =
            qobject_cast<TRVAssetsCollectionViewController*>(picker->childNavigationController()->topViewController());
        ASSERT_TRUE(grid);
        ASSERT_TRUE(grid->assets());
        const int item = int(grid->assets()->indexOf(asset));
        ASSERT_GE(item, 0) << "the photo is not in the album";
        ASSERT_TRUE(ui::user::tap(grid->collectionView()->cellForItem({0, item})));
        ASSERT_TRUE(ui::user::tap(grid->toolbar()->findChild<ui::Button*>(QStringLiteral("pickerDoneButton"))));
        advance(TRVPageUtility::DelayMs);
        ASSERT_TRUE(editor->selectedAssetsArray().contains(asset)) << "the photo is not in the album";
    }
    // Sender, receiver, goods and terms of a books order; the form on top.
    void fillBooksOrder()
    {
        pick(Row::Sender, QStringLiteral("张三"));
        pick(Row::Receiver, QStringLiteral("李四"));
        typeIntoRow(Row::Goods, QStringLiteral("书籍"));
        tapTerms();
    }
    // A books order on a new form with a goods message of `text` and `photo`,
    // given through the form's editor (returned); the form on top again.
    TRVGoodsDetailViewController* prepareOrder(const platform::PhotoAsset& photo, const QString& text = {})
    {
        openForm();
        fillBooksOrder();
        TRVGoodsDetailViewController* editor = openEditor();
        EXPECT_TRUE(editor);
        if (!editor)
            return nullptr;
        if (!text.isEmpty()) {
            EXPECT_TRUE(ui::user::tap(editor->inputTextView()));
            ui::user::type(editor->inputTextView(), text);
            EXPECT_TRUE(ui::user::tap(editor->toolbar()->findChild<QWidget*>(QStringLiteral("endEditingButton"))));
        }
        pickPhoto(editor, photo);
        EXPECT_TRUE(ui::user::tap(editor->navigationItem()->rightItem()->view())) << "Done";
        advance(TRVPageUtility::DelayMs);
        EXPECT_TRUE(form());
        return editor;
    }
    // Submits the form; the new order's number once the server holds its `photos`.
    QString submitAndWaitForPhotos(int photos)
    {
        tapSubmit();
        auto* result = qobject_cast<SubmitSuccessViewController*>(top());
        if (!result)
            return QString();
        const QString order = result->orderID();
        const bool kept = testing_support::waitUntil(
            [&] {
                ui::user::settle();
                return serverRows(QStringLiteral("SELECT idx FROM goods_media_file WHERE orderNo = :order"),
                                  {{QStringLiteral("order"), order}})
                           .size() == photos;
            },
            kSlowMachineMs);
        waitIdle();
        return kept ? order : QString();
    }
    // The result's "查看订单": the sent list.
    TRVSendViewController* openSentList()
    {
        auto* result = qobject_cast<SubmitSuccessViewController*>(top());
        if (!result || !ui::user::tap(result->searchOrderBtn()))
            return nullptr;
        waitIdle();
        return qobject_cast<TRVSendViewController*>(top());
    }
    // The sent row of `order`, scrolled into view.
    static TRVSendCellBase* sentRowOf(TRVSendViewController* sent, const QString& order)
    {
        const QList<TRVSendViewController::Item> rows = sent->rows(TRVSendViewController::NotSigned);
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row).orderID() != order)
                continue;
            sent->tableview()->scrollToRow({0, row}, ui::TableView::ScrollPosition::Top);
            ui::user::settle();
            return qobject_cast<TRVSendCellBase*>(sent->tableview()->cellForRow({0, row}));
        }
        return nullptr;
    }
    // From the sent list, the order's row camera: its goods page, the server's
    // copy read, and the colour of the one photo it shows (invalid when none).
    QColor photoOfSentRow(TRVSendViewController* sent, const QString& order, const QString& text,
                          const std::function<void(TRVGoodsDetailViewController*)>& thenOnThePage = {})
    {
        TRVSendCellBase* cell = sentRowOf(sent, order);
        EXPECT_TRUE(cell) << order.toStdString() << " is not on the sent list";
        if (!cell)
            return QColor();
        EXPECT_TRUE(cell->uploadButton()->isVisibleTo(cell));
        EXPECT_EQ(cell->uploadImageName(), QStringLiteral("media_uploaded1")) << "one photo counted";
        if (!ui::user::tap(cell->uploadButton()))
            return QColor();
        advance(TRVPageUtility::DelayMs);
        waitIdle();
        auto* shown = qobject_cast<TRVGoodsDetailViewController*>(top());
        EXPECT_TRUE(shown);
        if (!shown)
            return QColor();
        EXPECT_FALSE(shown->isEditMode()) << "an uploaded message is shown, not edited";
        EXPECT_TRUE(shown->goodsDetailData().has_value()) << "the server's copy";
        if (!shown->goodsDetailData())
            return QColor();
        EXPECT_EQ(shown->goodsDetailData()->content().value_or(QString()), text);
        EXPECT_EQ(shown->photoCollectionView()->numberOfItems(0), 1);
        QColor seen;
        testing_support::waitUntil(
            [&] {
                ui::user::settle();
                auto* photo = static_cast<TRVGoodsPhotoCell*>(shown->photoCollectionView()->cellForItem({0, 0}));
                if (!photo || photo->imageView()->image().isNull())
                    return false;
                seen = photo->imageView()->image().image().pixelColor(10, 10);
                // The grey placeholder shows until the server's photo arrives.
                return qAbs(seen.red() - seen.green()) > 40 || qAbs(seen.blue() - seen.green()) > 40;
            },
            kSlowMachineMs);
        snapshot(QStringLiteral("p-goods-of-") + order);
        if (thenOnThePage)
            thenOnThePage(shown);
        TRVPageUtility::popViewController(selectedStack(), false);
        advance(TRVPageUtility::DelayMs);
        return seen;
    }
    static bool near(const QColor& seen, const QColor& meant)
    {
        return qAbs(seen.red() - meant.red()) < 30 && qAbs(seen.green() - meant.green()) < 30 &&
               qAbs(seen.blue() - meant.blue()) < 30;
    }
};

} // namespace

// With a text and without: a photos-only message is sent with "-1" for its
// text, and either kind reads back with its photo.
TEST_F(GoodsPhotoOrderEndToEndTest, AnOrderPlacedWithOnePhotoShowsThatPhotoFromItsSentRow)
{
    const struct
    {
        const char* name;
        QString text;
    } cases[] = {{"photo only", QString()}, {"photo and text", QStringLiteral("易碎请轻放")}};
    ASSERT_NO_FATAL_FAILURE(start(true));
    const platform::PhotoAsset green = addPhoto(kGreen, QStringLiteral("IMG_0001.JPG"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(prepareOrder(green, c.text));
        ASSERT_TRUE(form());
        const QString order = submitAndWaitForPhotos(1);
        ASSERT_FALSE(order.isEmpty()) << "the server keeps the order's one photo";

        // The sent list, where the order's row counts one photo and shows it.
        TRVSendViewController* sent = openSentList();
        ASSERT_TRUE(sent);
        snapshot(QStringLiteral("p-sent-list-") + order);
        EXPECT_TRUE(near(photoOfSentRow(sent, order, c.text), kGreen)) << "the photo from the server";

        selectedStack()->popToRootViewController(false);
        waitIdle(TRVPageUtility::DelayMs);
    }
}

// The form's photo count stands in the goods row, clear of the divider over it,
// and the photo opened from the sent row counts its page under the status
// strip's time, not against it.
TEST_F(GoodsPhotoOrderEndToEndTest, ThePhotoCountAndThePagersCountKeepClearOfTheLinesAboveThem)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    ASSERT_TRUE(prepareOrder(addPhoto(kGreen, QStringLiteral("IMG_0001.JPG"))));
    ASSERT_TRUE(form());
    auto* goods = qobject_cast<TRVFillOrderOtherGoodsCell*>(row(Row::Goods));
    ASSERT_TRUE(goods);
    ASSERT_TRUE(goods->numberLbl->isVisible());
    EXPECT_EQ(goods->numberLbl->text(), QStringLiteral("1"));
    TRVFillOrderCell* weight = row(Row::Weight);
    ASSERT_TRUE(weight);
    QWidget* shownWindow = goods->window();
    const QRect divider = weight->separatorRect().translated(weight->mapTo(shownWindow, QPoint(0, 0)));
    const QRect badge(goods->numberLbl->mapTo(shownWindow, QPoint(0, 0)), goods->numberLbl->size());
    ASSERT_FALSE(divider.isEmpty());
    EXPECT_GE(badge.top() - divider.bottom() - 1, kTextClearance)
        << "the count's disc at y " << badge.top() << ", the divider between 重量(kg) and 所寄物品 at y "
        << divider.top();

    const QString order = submitAndWaitForPhotos(1);
    ASSERT_FALSE(order.isEmpty());
    TRVSendViewController* sent = openSentList();
    ASSERT_TRUE(sent);
    photoOfSentRow(sent, order, QString(), [&](TRVGoodsDetailViewController* page) {
        ASSERT_TRUE(ui::user::tap(page->photoCollectionView()->cellForItem({0, 0})));
        advance(TRVPageUtility::DelayMs);
        auto* pager = qobject_cast<TRVImagesPreviewController*>(page->presentedViewController());
        ASSERT_TRUE(pager);
        auto* count = pager->view()->findChild<ui::Label*>(QStringLiteral("previewTitleLabel"));
        ASSERT_TRUE(count);
        EXPECT_EQ(count->text(), QStringLiteral("1 / 1"));
        auto* window = qobject_cast<ui::Window*>(count->window());
        ASSERT_TRUE(window);
        snapshot(QStringLiteral("p-pager-of-") + order);
        EXPECT_GE(count->mapTo(window, QPoint(0, 0)).y(), window->statusBar()->geometry().bottom() + 1)
            << "the count's line lies under the status strip";
        for (const QString& fault : textsCrowded(window))
            EXPECT_FALSE(fault.contains(QStringLiteral("previewTitleLabel"))) << fault.toStdString();
        TRVPageUtility::dismissModalViewController(pager, false);
        advance(TRVPageUtility::DelayMs);
    });
}

// Two orders in a row from one form, each with its own photo: the form's editor
// still holds the first order's photo when the sender prepares the second, and
// what the sender chooses then belongs to the second order alone.
TEST_F(GoodsPhotoOrderEndToEndTest, TheNextOrdersPhotoNeverReplacesThePhotoOfTheOrderPlacedBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    const platform::PhotoAsset green = addPhoto(kGreen, QStringLiteral("IMG_0001.JPG"));
    const platform::PhotoAsset blue = addPhoto(kBlue, QStringLiteral("IMG_0002.JPG"));
    TRVGoodsDetailViewController* editor = prepareOrder(green);
    ASSERT_TRUE(editor);
    const QString first = submitAndWaitForPhotos(1);
    ASSERT_FALSE(first.isEmpty());

    // Back on the form, the next order's photo in place of the first's, then Done.
    selectedStack()->popViewController(false);
    waitIdle(TRVPageUtility::DelayMs);
    ASSERT_TRUE(form());
    ASSERT_EQ(openEditor(), editor) << "the form keeps its editor";
    ASSERT_EQ(editor->selectedAssetsArray(), QList<platform::PhotoAsset>{green});
    EXPECT_TRUE(editor->isEditMode());
    auto* kept = static_cast<TRVGoodsPhotoCell*>(editor->photoCollectionView()->cellForItem({0, 0}));
    ASSERT_TRUE(kept);
    ASSERT_TRUE(ui::user::tap(kept->deleteButton()));
    ASSERT_NO_FATAL_FAILURE(pickPhoto(editor, blue));
    ASSERT_EQ(editor->selectedAssetsArray(), QList<platform::PhotoAsset>{blue});
    ASSERT_TRUE(ui::user::tap(editor->navigationItem()->rightItem()->view())) << "Done";
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(form());
    // Uploads run one after another: once the second order's photo is in, any
    // upload started before it has ended too.
    const QString second = submitAndWaitForPhotos(1);
    ASSERT_FALSE(second.isEmpty());
    ASSERT_NE(second, first);

    TRVSendViewController* sent = openSentList();
    ASSERT_TRUE(sent);
    EXPECT_TRUE(near(photoOfSentRow(sent, first, QString()), kGreen)) << "the first order keeps its own photo";
    EXPECT_TRUE(near(photoOfSentRow(sent, second, QString()), kBlue)) << "the second order has the one chosen for it";
}

// The form's editor still shows the placed order's photo; the sender clears it
// (back, "删除") for the next order while that photo is still on its way up.
// The placed order's own picture file is not the editor's to delete: the upload
// reads it when its turn comes, and the order's row opens the photo.
TEST_F(GoodsPhotoOrderEndToEndTest, ClearingTheFormsEditorLeavesThePlacedOrdersPhotoOnItsWay)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    const platform::PhotoAsset green = addPhoto(kGreen, QStringLiteral("IMG_0001.JPG"));
    TRVGoodsDetailViewController* editor = prepareOrder(green);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(form());

    // The upload's first piece is kept back: the photo waits for its turn.
    ASSERT_TRUE(server->faults().apply(QStringLiteral("shipment.uploadMedia=hold")));
    showFooter();
    ASSERT_TRUE(ui::user::tap(form()->submitBtn()));
    ASSERT_TRUE(testing_support::waitUntil(
        [&] {
            ui::user::settle();
            advance(TRVPageUtility::DelayMs);
            return qobject_cast<SubmitSuccessViewController*>(top()) != nullptr;
        },
        kSlowMachineMs));
    const QString order = qobject_cast<SubmitSuccessViewController*>(top())->orderID();
    const bool held = testing_support::waitUntil([this] { return server->heldReplies() >= 1; }, kSlowMachineMs);
    server->faults().clearAll();
    ASSERT_TRUE(held);

    selectedStack()->popViewController(false);
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(form());
    ASSERT_EQ(openEditor(), editor);
    ASSERT_EQ(editor->selectedAssetsArray(), QList<platform::PhotoAsset>{green});
    ASSERT_FALSE(editor->navigationItem()->leftItems().isEmpty());
    ASSERT_TRUE(ui::user::tap(editor->navigationItem()->leftItems().last()->view())) << "back";
    ASSERT_TRUE(ui::user::pressChoiceButton(QStringLiteral("删除")));
    advance(TRVPageUtility::DelayMs);
    ASSERT_TRUE(form());
    EXPECT_TRUE(editor->selectedAssetsArray().isEmpty()) << "the next order starts without a photo";

    server->releaseHeld();
    EXPECT_TRUE(testing_support::waitUntil(
        [&] {
            ui::user::settle();
            return facade.facade.uploadMediaQueue().paramArray().isEmpty();
        },
        kSlowMachineMs));
    waitIdle();
    EXPECT_EQ(serverRows(QStringLiteral("SELECT idx FROM goods_media_file WHERE orderNo = :order"),
                         {{QStringLiteral("order"), order}})
                  .size(),
              1)
        << "the photo reached the server";

    // The sent list from the home page: the row of the order opens its photo.
    selectedStack()->popToRootViewController(false);
    waitIdle(TRVPageUtility::DelayMs);
    auto* tile = delegate->window()->findChild<QWidget*>(QStringLiteral("sendTile"));
    ASSERT_TRUE(tile);
    ASSERT_TRUE(ui::user::tap(tile));
    advance(TRVPageUtility::DelayMs);
    waitIdle();
    auto* sent = qobject_cast<TRVSendViewController*>(top());
    ASSERT_TRUE(sent);
    EXPECT_TRUE(near(photoOfSentRow(sent, order, QString()), kGreen)) << "the photo from the server";
}
