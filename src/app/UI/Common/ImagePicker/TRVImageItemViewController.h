#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

class TRVImageItemViewControllerDataSource;
class TRVImageScrollView;

// One page of a photo pager: the photo at its page index, asked of its data
// source, fitted to a view of the page's size that zooms; its taps are posted
// under the page's notification ("TRVImageScrollViewTappedNotification" for
// the goods photos).
class TRVImageItemViewController : public QObject
{
    Q_OBJECT
public:
    static TRVImageItemViewController*
    imageItemViewControllerForPageIndex(int pageIndex, TRVImageItemViewControllerDataSource* dataSource,
                                        QSize pageSize);
    ~TRVImageItemViewController() override;

    int pageIndex() const { return m_pageIndex; }
    TRVImageItemViewControllerDataSource* dataSource() const { return m_dataSource; }
    // The page's view, made with the page; whoever shows it owns it.
    TRVImageScrollView* view() const { return m_view; }

protected:
    TRVImageItemViewController(int pageIndex, TRVImageItemViewControllerDataSource* dataSource,
                               QSize pageSize, const QString& tapNotification);

private:
    int m_pageIndex = 0;
    TRVImageItemViewControllerDataSource* m_dataSource = nullptr;
    QPointer<TRVImageScrollView> m_view;
};

// A page of the picker's preview: a library photo, its taps posted as
// "TRVAssetScrollViewTappedNotification" so that only the preview hears them.
class TRVAssetItemViewController : public TRVImageItemViewController
{
    Q_OBJECT
public:
    static QString tappedNotification() { return QStringLiteral("TRVAssetScrollViewTappedNotification"); }

    static TRVAssetItemViewController*
    assetItemViewControllerForPageIndex(int pageIndex, TRVImageItemViewControllerDataSource* dataSource,
                                        QSize pageSize);

private:
    using TRVImageItemViewController::TRVImageItemViewController;
};
