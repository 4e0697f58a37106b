#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include "collection/CollectionView.h"

#include <QStringList>

class TRVSignInViewController;
class TRVWebViewController;

// The mainland Discover tab: "澜迅分享" (the member's share page) and
// "签到送积分" (the daily check-in), whose tile tells the points today's or
// tomorrow's check-in brings. A guest's tap asks for the login and, after a
// password login started there, the tapped tile's screen opens by itself.
class TRVExplorerViewController : public TRVBaseViewController,
                                  public ui::CollectionViewDataSource,
                                  public ui::CollectionViewDelegate
{
    Q_OBJECT
public:
    MemberHold memberHold() const override { return MemberHold::Resets; }
    static constexpr int NoTile = 2;

    explicit TRVExplorerViewController(QObject* parent = nullptr);
    ~TRVExplorerViewController() override;

    ui::CollectionView* explorerCV() const { return m_explorerCV; }
    QStringList itemDesArray() const { return m_itemDesArray; }
    int selectedIndex() const { return m_selectedIndex; }
    TRVSignInViewController* signInVC() const;
    TRVWebViewController* lanxShareVC() const;

    void goToLogin();
    void loginSuccess();

    int numberOfItems(ui::CollectionView* view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    QSize sizeForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void TRVDataController_GetCheckStatusDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The check-in tile forgets the points of the member who left.
    void memberDidChange() override;

private:
    void openTile(int index);

    QStringList m_itemTitleArray;
    QStringList m_itemDesArray;
    int m_selectedIndex = NoTile;
    ui::CollectionView* m_explorerCV = nullptr;
    TRVWebViewController* m_lanxShareVC = nullptr;
    TRVSignInViewController* m_signInVC = nullptr;
};
