/*
 * Shows a fixed list of images in a pager and keeps a page label in step with it. The pager asks
 * for a page by index, and the page is made with this screen as the source of its item, through
 * imageAtIndex. Page changes come back by signal to renew the label, while taps arrive through the
 * notification center. A page may be chosen before the view is loaded; it is then kept in
 * m_pendingIndex and applied at the end of viewDidLoad.
 */
#include "UI/Common/ImagePicker/TRVImagesPreviewController.h"
#include "UI/Common/ImagePicker/TRVAssetsPickerScreen.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Common/ImagePicker/TRVImageItemViewController.h"
#include "UI/Common/ImagePicker/TRVImagePager.h"
#include "UI/Common/ImagePicker/TRVImagesPickerController.h"

#include "NotificationCenter.h"
#include "controls/Label.h"
#include "core/Font.h"
#include "core/LayoutOnResize.h"
#include "core/Screen.h"
#include "core/View.h"

TRVImagesPreviewController::TRVImagesPreviewController(const QList<TRVImageItem>& images, QObject* parent)
    : TRVBaseViewController(parent), m_images(images)
{
    setObjectName(QStringLiteral("TRVImagesPreviewController"));
}

void TRVImagesPreviewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("预览"));
    m_titleLabel = new ui::Label(view());
    m_titleLabel->setObjectName(QStringLiteral("previewTitleLabel"));
    m_titleLabel->setBackgroundColor(Qt::transparent);
    m_titleLabel->setFont(ui::Font::system(15));
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    m_titleLabel->setTextColor(Qt::black);
    m_pager = new TRVImagePager(view());
    // The title under the status strip, which lies over the screen's top: at
    // the top its count stood right under the strip's time.
    constexpr int top = ui::Screen::statusBarHeight;
    // The pager gets what is left below the strip and the 44 of the label; qMax keeps its height
    // from going negative in a view shorter than that.
    m_pager->setGeometry(0, top + 44, view()->width(), qMax(0, view()->height() - top - 44));
    m_titleLabel->setGeometry(0, top, view()->width(), 44);
    // The pager under the title label whatever the view's size.
    ui::layoutOnResize(view(), [root = view(), title = m_titleLabel, pager = m_pager] {
        title->setGeometry(0, top, root->width(), 44);
        pager->setGeometry(0, top + 44, root->width(), qMax(0, root->height() - top - 44));
    });
    m_pager->setPages(int(m_images.size()), [this](int index, QSize size) {
        return TRVImageItemViewController::imageItemViewControllerForPageIndex(index, this, size);
    });
    connect(m_pager, &TRVImagePager::pageChanged, this, [this](int index) { showPageNumber(index); });
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TRVImageScrollView::tappedNotification(), [this](const platform::Notification& notification) {
            // One tap closes; a double tap only zooms.
            if (notification.object.toInt() == 1 && isVisible())
                TRVPageUtility::dismissModalViewController(this, true);
        });
    // This comes last because setPageIndex needs the pager with its pages and the label.
    if (m_pendingIndex >= 0)
        setPageIndex(m_pendingIndex);
}

int TRVImagesPreviewController::pageIndex() const
{
    // Before the view is loaded this is the page waiting to be shown, or -1 when none was asked
    // for.
    return m_pager ? m_pager->pageIndex() : m_pendingIndex;
}

void TRVImagesPreviewController::setPageIndex(int index)
{
    if (index < 0 || index >= m_images.size())
        return;
    if (!m_pager) {
        m_pendingIndex = index;
        return;
    }
    m_pager->setPageIndex(index);
    // The label is set here as well, so it does not depend on the pager signalling a change made
    // in code.
    showPageNumber(index);
}

void TRVImagesPreviewController::showPageNumber(int index)
{
    // Pages are counted from 0 but shown from 1: index 1 of 5 images gives the numbers 2 and 5.
    m_titleLabel->setText(
        TRVImagesPickerController::localizedFormat(QStringLiteral("%ld / %ld"), {index + 1, m_images.size()}));
}

std::optional<TRVImageItem> TRVImagesPreviewController::imageAtIndex(int index)
{
    if (index < 0 || index >= m_images.size())
        return std::nullopt;
    return m_images.at(index);
}

void TRVImagesPreviewController::viewWillAppear(bool animated)
{
    TRVBaseViewController::viewWillAppear(animated);
    if (auto* plain = qobject_cast<ui::View*>(view()))
        plain->setBackgroundColor(Qt::white);
    // Its photos lie on white, over the application's dark strip.
    TRVAssetsPickerScreen::showDarkStatusStrip(window());
}
