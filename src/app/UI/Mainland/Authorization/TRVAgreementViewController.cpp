#include "UI/Mainland/Authorization/TRVAgreementViewController.h"

#include "Common/TRVLocalizedString.h"

#include "Resources.h"
#include "Scheduler.h"
#include "core/Font.h"
#include "text/TextView.h"

void TRVAgreementViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    setTitle(TRVLocalizedString("澜迅用户协议"));
    m_textView = new ui::TextView(view());
    m_textView->setObjectName(QStringLiteral("textView"));
    m_textView->setEditable(false);
    m_textView->setFont(ui::Font::system(14));
    m_textView->setTextInsets(QMargins(10, 10, 10, 10));
    m_textView->setGeometry(view()->rect());
    showLoadingView(true);
    // The file is read after the screen is up; an empty or missing file leaves the view as it is.
    platform::Scheduler::post(
        [this] {
            const QString text = QString::fromUtf8(platform::Resources::data(agreementPath()));
            if (!text.isEmpty())
                m_textView->setText(text);
            showLoadingView(false);
        },
        this);
}
