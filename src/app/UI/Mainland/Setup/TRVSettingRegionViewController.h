#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/Base/TRVPickOnce.h"
#include "UI/Mainland/Setup/TRVSettingRegionDelegate.h"

#include "collection/CollectionView.h"
#include "core/Delegate.h"

#include <QList>
#include <QPointer>
#include <QStringList>

// The choice of the country the application serves, which fixes the region of
// every screen: nine tiles, one chosen at a time, confirmed with "完成". At the
// first start the delegate goes on from there; later the screen closes itself.
// Nothing is stored until "完成".
class TRVSettingRegionViewController : public TRVBaseViewController,
                                       public ui::CollectionViewDataSource,
                                       public ui::CollectionViewDelegate
{
    Q_OBJECT
public:
    // The device's settings.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVSettingRegionViewController(QObject* parent = nullptr);

    TRVSettingRegionDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TRVSettingRegionDelegate* delegate) { m_delegate = delegate; }

    const QStringList& countryArray() const { return m_countryArray; }
    const QList<int>& countryCodeArray() const { return m_countryCodeArray; }
    int selectedCountryCode() const { return m_selectedCountryCode; }
    ui::CollectionView* countryCVC() const { return m_countryCVC; }

    // The action of "完成".
    void done();

    int numberOfItems(ui::CollectionView* view, int section) override;
    ui::CollectionViewCell* cellForItem(ui::CollectionView* view, const ui::IndexPath& path) override;
    void didSelectItem(ui::CollectionView* view, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    ui::Delegate<TRVSettingRegionDelegate> m_delegate;
    // Out of the settings, the country is stored once and the screen is closing after it.
    TRVPickOnce m_pick;
    QPointer<ui::CollectionView> m_countryCVC;
    QStringList m_countryArray;
    QList<int> m_countryCodeArray;
    int m_selectedCountryCode = 0;
};
