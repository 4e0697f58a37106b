#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"
#include "UI/Common/WebPage/TRVWebActivityIndicator.h"

#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"

#include <QList>
#include <QPointer>

namespace ui {
class SegmentedControl;
class WebView;
} // namespace ui

// "禁寄品": the items that may not be sent, as the server's pages for air,
// land and import and export shipments, one per segment. Overseas users see
// the first page only, without the segments.
class TRVForbiddenViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // A tool for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static constexpr int SegmentsHeight = 59;

    explicit TRVForbiddenViewController(QObject* parent = nullptr);

    ui::SegmentedControl* forbiddenSC() const { return m_forbiddenSC; }
    ui::WebView* forbiddenWV() const { return m_forbiddenWV; }
    const QList<TRVToolListItemOutputUIData>& urlArray() const { return m_urlArray; }

    void valueChange();
    void TRVDataController_ToolListDidFinished(const TRVOutputUIData* data) override;

protected:
    void viewDidLoad() override;

private:
    ui::SegmentedControl* m_forbiddenSC = nullptr;
    QPointer<ui::WebView> m_forbiddenWV;
    QList<TRVToolListItemOutputUIData> m_urlArray;
    TRVWebActivityIndicator m_activity;
};
