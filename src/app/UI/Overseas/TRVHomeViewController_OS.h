#pragma once

#include "UI/Common/Banner/TRVBannerCarousel.h"
#include "UI/Common/Home/TRVHomeBase.h"
#include "UI/Common/Home/TRVHomeTiles.h"

#include "controls/Button.h"
#include "controls/Label.h"
#include "controls/Toolbar.h"
#include "scroll/ScrollView.h"

#include <QPointer>

// The overseas first tab: the country's banners and six tiles, three of which
// need a member. Ordering is not open yet for the United States. The badge
// label keeps its fixed text and stays hidden.
class TRVHomeViewController_OS : public TRVHomeBase
{
    Q_OBJECT
public:
    explicit TRVHomeViewController_OS(QObject* parent = nullptr);

    TRVBannerCarousel* carousel() const { return m_carousel; }
    TRVHomeTiles* tiles() const { return m_tiles; }
    ui::Label* messageNumLabel() const { return m_messageNumLabel; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void goToFillOrder();
    void updateFunSubViewLayout();

    QPointer<ui::Label> m_messageNumLabel;
};
