/*
 * Holds one list of chosen photos and hosts the navigation stack whose screens work on it. A
 * screen in that stack can reach the list through pickerOf, and edits made with the selection
 * methods end in selectionChanged, which posts the whole list as urls. The toolbar and cancel
 * buttons lead to preview, complete and dismiss; the last two both go through m_pick, which is
 * given the delegate call to run. The stack exists only once viewDidLoad has run, so preview does
 * nothing before that.
 */
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/Common/TRVDataController.h"
#include "UI/Common/ImagePicker/TRVAssetsGroupViewController.h"
#include "UI/Common/ImagePicker/TRVAssetsPreviewController.h"

#include "Kits.h"
#include "NotificationCenter.h"
#include "Resources.h"
#include "camera/Camera.h"
#include "controllers/BarButtonItem.h"
#include "controllers/NavigationController.h"
#include "controllers/NavigationItem.h"
#include "controls/Button.h"
#include "controls/Label.h"
#include "core/Font.h"

#include <QVBoxLayout>

namespace {

const QColor kActive = QColor::fromRgbF(0.2f, 0.6f, 1.0f);
const QColor kInactive(190, 190, 190);

} // namespace

QString TRVImagesPickerController::localizedString(const QString& key)
{
    // The picker's own table gives its words in simplified Chinese, which the region's table then gives in
    // the region's language.
    return TRVDataController::localizedText(
        platform::Resources::localizedString(key, QStringLiteral("TRVImagesPicker")));
}

QString TRVImagesPickerController::localizedFormat(const QString& key, const QList<qint64>& numbers)
{
    QString text = localizedString(key);
    const QString mark = QStringLiteral("%ld");
    // The search resumes behind the number just written, so the marks are filled from left to
    // right: "%ld / %ld" with 2 and 9 gives "2 / 9". Numbers left over when the marks run out are
    // dropped, and marks left over when the numbers run out stay in the text.
    qsizetype from = 0;
    for (qint64 number : numbers) {
        const qsizetype at = text.indexOf(mark, from);
        if (at < 0)
            break;
        const QString value = QString::number(number);
        text.replace(at, mark.size(), value);
        from = at + value.size();
    }
    return text;
}

// Climbs two steps, from the screen to its navigation controller and from there to that
// controller's parent. This relies on viewDidLoad adding the stack as a child of the picker; a
// stack with any other parent fails the cast and gives nullptr.
TRVImagesPickerController* TRVImagesPickerController::pickerOf(const ui::ViewController* screen)
{
    ui::NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    return navigation ? qobject_cast<TRVImagesPickerController*>(navigation->parentViewController()) : nullptr;
}

QVariant TRVImagesPickerController::assetsVariant(const QList<platform::PhotoAsset>& assets)
{
    // Only the urls go into the variant, in the order of the assets, so a receiver gets no
    // PhotoAsset objects from it.
    QVariantList urls;
    for (const platform::PhotoAsset& asset : assets)
        urls << asset.url;
    return urls;
}

TRVImagesPickerController::TRVImagesPickerController(QObject* parent) : TRVBaseViewController(parent)
{
    setObjectName(QStringLiteral("TRVImagesPickerController"));
}

platform::PhotoLibrary& TRVImagesPickerController::assetsLibrary() const
{
    return platform::Kits::photoLibrary();
}

void TRVImagesPickerController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    // If the view is loaded again, the former stack is detached and deleted before a new one is
    // made, so the picker never hosts two.
    if (m_navigation) {
        m_navigation->removeFromParentViewController();
        delete m_navigation;
    }
    auto* albums = new TRVAssetsGroupViewController;
    // Owned by the picker: a child screen is not an owned object by itself, and
    // the albums and the grid would outlive every closed picker.
    m_navigation = new ui::NavigationController(albums, this);
    albums->navigationItem()->setRightItem(cancelBarButtonItem());
    addChildViewController(m_navigation);
    m_navigation->view()->setParent(view());
    m_navigation->view()->setGeometry(view()->rect());
    m_navigation->view()->show();
    // The geometry set above only fits the present size; the layout keeps the stack filling the
    // picker's view when that is resized.
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigation->view());
}

void TRVImagesPickerController::setSelectedAssets(const QList<platform::PhotoAsset>& assets)
{
    m_selectedAssets = assets;
    selectionChanged();
}

// Adding at the end keeps the list in the order of choosing, which is the order the delegate
// receives. Neither MaxSelection nor a repeated asset is checked here.
void TRVImagesPickerController::selectAsset(const platform::PhotoAsset& asset)
{
    insertObjectInSelectedAssetsAtIndex(asset, countOfSelectedAssets());
}

void TRVImagesPickerController::deselectAsset(const platform::PhotoAsset& asset)
{
    // Only the first equal asset is removed. One that is not in the list changes nothing and posts
    // no notification.
    const qsizetype index = m_selectedAssets.indexOf(asset);
    if (index >= 0)
        removeObjectFromSelectedAssetsAtIndex(int(index));
}

void TRVImagesPickerController::insertObjectInSelectedAssetsAtIndex(const platform::PhotoAsset& asset, int index)
{
    // The index is brought into range rather than refused: with 3 photos chosen, 7 becomes 3 and
    // appends, and -1 becomes 0 and puts the asset first.
    m_selectedAssets.insert(qBound(0, index, countOfSelectedAssets()), asset);
    selectionChanged();
}

void TRVImagesPickerController::removeObjectFromSelectedAssetsAtIndex(int index)
{
    if (index < 0 || index >= countOfSelectedAssets())
        return;
    m_selectedAssets.removeAt(index);
    selectionChanged();
}

void TRVImagesPickerController::replaceObjectInSelectedAssetsAtIndex(int index, const platform::PhotoAsset& asset)
{
    // Unlike an insertion, a replacement needs an existing position, so an index equal to the
    // count is ignored too. The count and the other positions stay as they were.
    if (index < 0 || index >= countOfSelectedAssets())
        return;
    m_selectedAssets[index] = asset;
    selectionChanged();
}

// The notification carries the urls but not the picker they belong to. An observer that needs the
// picker must get it another way, such as pickerOf.
void TRVImagesPickerController::selectionChanged()
{
    // Only the done button follows the selection: the screens' Cancel stays usable.
    platform::NotificationCenter::defaultCenter().post(selectedAssetsChangedNotification(),
                                                       assetsVariant(m_selectedAssets));
}

void TRVImagesPickerController::styleToolbarButton(ui::Button* button, bool active)
{
    button->setBackgroundColor(active ? kActive : kInactive);
    // A touch on an inactive button goes to whatever lies beneath it, as if the button were not
    // there.
    button->setAttribute(Qt::WA_TransparentForMouseEvents, !active);
    button->setEnabled(active);
}

// The done title is read once, when the button is made, so a caller that keeps the items on show
// has to renew it after a change of selection. The buttons start in the inactive colour, and
// styleToolbarButton sets their colour and whether they can be touched together.
QList<ui::BarButtonItem*> TRVImagesPickerController::toolbarItems()
{
    auto makeButton = [](const QString& title, const QString& name) {
        auto* button = new ui::Button;
        button->setObjectName(name);
        button->resize(48, 30);
        button->setTitle(title);
        button->setTitleColor(Qt::white);
        button->setFont(ui::Font::system(14));
        button->setBackgroundColor(kInactive);
        button->setCornerRadius(4);
        return button;
    };
    ui::Button* preview = makeButton(TRVLocalizedString("预览"), QStringLiteral("pickerPreviewButton"));
    connect(preview, &QAbstractButton::clicked, this, [this] { this->preview(); });
    ui::Button* done = makeButton(completeButtonTitle(), QStringLiteral("pickerDoneButton"));
    connect(done, &QAbstractButton::clicked, this, [this] { complete(); });
    return {ui::BarButtonItem::withView(preview), ui::BarButtonItem::flexibleSpace(),
            ui::BarButtonItem::withView(done)};
}

QString TRVImagesPickerController::completeButtonTitle(int count)
{
    // A count of 3 is written where the table's text has its mark. A count of 0 uses a separate
    // key without a mark, so no zero appears on the button.
    return count > 0 ? localizedFormat(QStringLiteral("确定%ld"), {count}) : localizedString(QStringLiteral("确定"));
}

QString TRVImagesPickerController::completeButtonTitle() const
{
    return completeButtonTitle(countOfSelectedAssets());
}

ui::BarButtonItem* TRVImagesPickerController::cancelBarButtonItem()
{
    auto* cancel = ui::BarButtonItem::withTitle(localizedString(QStringLiteral("取消")), [this] { dismiss(); });
    cancel->view()->setObjectName(QStringLiteral("pickerCancelButton"));
    return cancel;
}

// Builds the block shown in place of photos, with a stretch above and below to keep the texts in
// the middle. It has no parent, so the caller has to place it in a view or delete it.
QWidget* TRVImagesPickerController::noAssetsView()
{
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("noAssetsView"));
    auto* layout = new QVBoxLayout(block);
    layout->addStretch();
    // The camera decides the wording: taking photos is suggested only where a camera is available.
    const bool camera = platform::Kits::camera().isAvailable();
    const QString model = QStringLiteral("Trelvo");
    const QString title = localizedString(QStringLiteral("No Photos or Videos"));
    const QString message =
        camera ? localizedString(QStringLiteral("You can take photos and videos using the camera, or sync photos and "
                                                "videos onto your %@\nusing iTunes."))
                     .replace(QStringLiteral("%@"), model)
               : localizedString(QStringLiteral("You can sync photos and videos onto your %@ using iTunes."))
                     .replace(QStringLiteral("%@"), model);
    for (const auto& [text, size] : {std::pair{title, 26}, std::pair{message, 18}}) {
        auto* label = new ui::Label(text);
        label->setFont(ui::Font::system(size));
        label->setTextColor(QColor::fromRgbF(0.6f, 0.6f, 0.6f));
        label->setTextAlignment(Qt::AlignCenter);
        label->setNumberOfLines(5);
        label->setLineBreak(ui::Label::LineBreak::WordWrap);
        layout->addWidget(label);
    }
    layout->addStretch();
    block->setAccessibleName(title + QLatin1Char('\n') + message + QLatin1Char('\n'));
    return block;
}

void TRVImagesPickerController::preview()
{
    // With nothing chosen there is no page to show, so no screen is pushed.
    if (m_selectedAssets.isEmpty() || !m_navigation)
        return;
    auto* screen = new TRVAssetsPreviewController(m_selectedAssets);
    m_navigation->pushViewController(screen, true);
    screen->setPageIndex(0);
}

void TRVImagesPickerController::complete()
{
    m_pick.handOverAndDismiss(this, [this] {
        // The delegate is looked up when the hand-over runs, not when the button is touched, and a
        // null one is skipped.
        if (TRVImagesPickerControllerDelegate* d = m_delegate.get())
            d->imagesPickerController(this, m_selectedAssets);
    });
}

void TRVImagesPickerController::dismiss()
{
    m_pick.handOverAndDismiss(this, [this] {
        // The list is emptied before the delegate hears of the cancel, so selectedAssets() is
        // already empty in that call. Clearing it directly, not through setSelectedAssets, posts
        // no change notification.
        m_selectedAssets.clear();
        if (TRVImagesPickerControllerDelegate* d = m_delegate.get())
            d->imagesPickerControllerDidCancel(this);
    });
}
