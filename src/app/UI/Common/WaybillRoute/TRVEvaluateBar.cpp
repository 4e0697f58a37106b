/*
 * Builds the rating bar's views once as children of the host page; after that setEnabled alone
 * places, colours and raises the bar, so it has to be called again whenever the host's size
 * changes.
 */
#include "UI/Common/WaybillRoute/TRVEvaluateBar.h"

#include "Common/TRVLocalizedString.h"

#include "UI/Common/Base/TRVColors.h"
#include "core/Font.h"

TRVEvaluateBar::TRVEvaluateBar(QWidget* host) : m_host(host)
{
    const int width = host->width();
    m_view = new ui::View(host);
    m_view->setObjectName(QStringLiteral("evaluateView"));
    m_view->setBackgroundColor(Qt::white);
    auto* line = new ui::View(m_view);
    line->setBackgroundColor(QColor(220, 220, 220));
    line->setGeometry(0, 0, width, 1);
    m_button = new ui::Button(ui::Button::Type::Custom, m_view);
    m_button->setObjectName(QStringLiteral("evaluateButton"));
    // Inside the bar's 40 the button keeps 5 above and below (5 + 30 + 5), and its corner radius
    // of 15, half its height, rounds the ends fully.
    m_button->setGeometry(60, 5, width - 120, 30);
    m_button->setTitle(TRVLocalizedString("评价收派员"));
    m_button->setTitleColor(Qt::white);
    m_button->setFont(ui::Font::system(15));
    m_button->setCornerRadius(15);
    // This call also gives m_view its first frame; until then only its children have one.
    setEnabled(false);
}

void TRVEvaluateBar::setEnabled(bool enabled)
{
    m_view->setGeometry(0, m_host->height() - Height, m_host->width(), Height);
    m_button->setBackgroundColor(enabled ? TRVColors::kRed : QColor(118, 118, 118));
    m_button->setEnabled(enabled);
    // Disabled, the bar stays in sight: grey and untouchable.
    m_view->show();
    m_view->raise();
}
