#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/ImagePicker/TRVImageScrollView.h"

#include <QList>

class TRVImagePager;

namespace ui {
class Label;
}

// "预览": photos full screen, one zoomable page each, under an "n / m"
// label; a single tap closes it, a double tap zooms.
class TRVImagesPreviewController : public TRVBaseViewController, public TRVImageItemViewControllerDataSource
{
    Q_OBJECT
public:
    // The pictures of one goods message of the member's: presented over the
    // window, it closes with the member as the message's detail does.
    MemberHold memberHold() const override { return MemberHold::OneObject; }
    explicit TRVImagesPreviewController(const QList<TRVImageItem>& images = {}, QObject* parent = nullptr);

    const QList<TRVImageItem>& images() const { return m_images; }
    int pageIndex() const;
    // Shows that page; ignored outside the list.
    void setPageIndex(int index);
    ui::Label* titleLabel() const { return m_titleLabel; }
    TRVImagePager* pager() const { return m_pager; }

    std::optional<TRVImageItem> imageAtIndex(int index) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void showPageNumber(int index);

    QList<TRVImageItem> m_images;
    ui::Label* m_titleLabel = nullptr;
    TRVImagePager* m_pager = nullptr;
    int m_pendingIndex = -1;
};
