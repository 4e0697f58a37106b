#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QHash>
#include <QString>

#include <functional>

namespace ui {
class Button;
class Label;
class ScrollView;
class View;
} // namespace ui

// The "工具" page: a grid of tiles, each opening one query or information
// screen. The forbidden-items and transit-time tiles (second group) and the
// customs-assistant tile (third) depend on the country: mainland and United
// States users see the first two, users of other countries neither group.
class TRVToolViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    // A tool tab for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    static QColor pressedColor() { return QColor(224, 224, 224); }
    // The customs-assistant page: the transit-time page of the company's site
    // without its query part.
    static QString assistantUrl();

    explicit TRVToolViewController(QObject* parent = nullptr);

    ui::Button* tile(const QString& name) const { return m_tiles.value(name); }
    ui::Label* caption(const QString& name) const { return m_captions.value(name); }
    ui::View* containerView1() const { return m_containerView1; }
    ui::View* containerView2() const { return m_containerView2; }

    void goToFreightPage();
    void goToRangePage();
    void goToForbiddenPage();
    void goToRatePage();
    void goToAgingPage();
    void goToAssistantPage();
    void goToServicePage();

protected:
    void viewDidLoad() override;

private:
    ui::Button* addTile(QWidget* parent, const QString& name, const QRect& frame, const char* image,
                        const QString& caption, void (TRVToolViewController::*open)(), bool pressColour);

    ui::ScrollView* m_scrollView = nullptr;
    ui::View* m_containerView1 = nullptr;
    ui::View* m_containerView2 = nullptr;
    QHash<QString, ui::Button*> m_tiles;
    QHash<QString, ui::Label*> m_captions;
};
