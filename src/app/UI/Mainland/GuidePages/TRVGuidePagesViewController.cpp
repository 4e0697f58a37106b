#include "UI/Mainland/GuidePages/TRVGuidePagesViewController.h"

#include "Common/TRVLocalizedString.h"

#include "controls/Button.h"

void TRVGuidePagesViewController::viewDidLoad()
{
    TRVBaseViewController::viewDidLoad();
    auto* last = new ui::Button(ui::Button::Type::Custom, view());
    last->setObjectName(QStringLiteral("lastPageButton"));
    last->setTitle(TRVLocalizedString("确定"));
    last->setTitleColor(Qt::white);
    last->setBackgroundColor(QColor(235, 29, 33));
    last->setCornerRadius(4);
    last->setGeometry(20, view()->height() - 84, 280, 44);
    connect(last, &ui::Button::clicked, this, [this, last] {
        if (m_delegate)
            m_delegate->guidePagesLastPagePress(last);
    });
}
