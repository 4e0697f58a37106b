/*
 * Shows a page of shipping restrictions in a web view, picked by a segmented control. viewDidLoad
 * builds both widgets, starts listening to the data controller and asks for the list of pages. The
 * answer comes back through TRVDataController_ToolListDidFinished, which stores the entries in
 * m_urlArray and opens the first one. From then on valueChange uses the selected segment as an
 * index into that array, so the order of the segments has to match the order of the entries.
 */
#include "UI/Mainland/Tool/TRVForbiddenViewController.h"

#include "Common/TRVLocalizedString.h"
#include "DataController/TRVDataControllerManager.h"
#include "UI/Common/Base/TRVColors.h"
#include "UI/Common/Base/TRVMessageAlert.h"

#include "controls/SegmentedControl.h"
#include "core/Font.h"
#include "overlays/AlertView.h"
#include "web/WebView.h"
#include "core/Screen.h"

namespace {
constexpr int kForbiddenListType = 2;
}

TRVForbiddenViewController::TRVForbiddenViewController(QObject* parent) : TRVBaseViewController(parent) {}

void TRVForbiddenViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("禁寄品"));
    QWidget* root = view();
    m_forbiddenSC = new ui::SegmentedControl(
        {TRVLocalizedString("航空件"), TRVLocalizedString("陆运件"), TRVLocalizedString("进出口件")}, root);
    m_forbiddenSC->setObjectName(QStringLiteral("forbiddenSC"));
    m_forbiddenSC->setGeometry(15, 14, root->width() - 30, 31);
    m_forbiddenSC->setFont(ui::Font::system(14));
    m_forbiddenSC->setTintColor(TRVColors::kRed);
    m_forbiddenSC->setSelectedIndex(0);
    // Connected after the first segment is selected, so that setting index 0 above does not call
    // valueChange.
    connect(m_forbiddenSC, &ui::SegmentedControl::valueChanged, this, &TRVForbiddenViewController::valueChange);

    const bool overseas = DCManager().regionType() == 2;
    m_forbiddenSC->setVisible(!overseas);
    // The segments span y 14 to 45, and the web view starts at 59, leaving 14 pixels between them.
    // Overseas it starts at 0 and is 59 pixels taller, so its bottom edge is the same in both
    // cases.
    const int top = overseas ? 0 : SegmentsHeight;
    m_forbiddenWV = new ui::WebView(root);
    m_forbiddenWV->setGeometry(0, top, root->width(), ui::Screen::contentBounds().height() - top);
    m_forbiddenWV->setDelegate(&m_activity);
    m_forbiddenWV->show();

    showLoadingView(true);
    // Listening starts before the request goes out, so the screen is already registered when the
    // answer is delivered.
    registDataControllerListener();
    answerTickets().hold(DCManager().getToolListWithType(kForbiddenListType));
    showLoadingView(false);
}

// A segment without its page (before the answer, or beyond a short list) does nothing.
void TRVForbiddenViewController::valueChange()
{
    const int index = m_forbiddenSC->selectedIndex();
    if (index < 0 || index >= m_urlArray.size())
        return;
    // An entry without an address loads an empty QUrl.
    m_forbiddenWV->loadUrl(QUrl(m_urlArray.at(index).url().value_or(QString())));
}

// Every tool page hears every tool list: only the answer to this screen's
// request (which named the list's kind) ends its wait.
void TRVForbiddenViewController::TRVDataController_ToolListDidFinished(const TRVOutputUIData* data)
{
    if (!answerTickets().take(data))
        return;
    const auto* record = recordAs<TRVToolListOutputUIData>(data);
    if (!record)
        return;
    showLoadingView(false);
    if (record->isSuccess()) {
        // A successful but empty list is stored too: no page is loaded, and valueChange then
        // ignores every segment. A failed answer leaves the array as it was.
        m_urlArray = record->results();
        if (!m_urlArray.isEmpty())
            m_forbiddenWV->loadUrl(QUrl(m_urlArray.first().url().value_or(QString())));
        return;
    }
    TRVMessageAlert::showMessageOf(this, *record);
}
