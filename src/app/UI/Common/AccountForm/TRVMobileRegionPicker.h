#pragma once

#include "UI/Common/AccountForm/TRVAccountFormRules.h"

#include "table/TableViewDelegate.h"

#include <QObject>
#include <QPointer>
#include "controls/Button.h"
#include "core/View.h"
#include "table/TableView.h"


// The region choice of a mobile number on the account forms: a button naming
// the chosen region and a list of the four regions (name, dialling prefix)
// that the button opens over the form and a row closes. Starts on "中国大陆", "CN".
class TRVMobileRegionPicker : public QObject, public ui::TableViewDataSource, public ui::TableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 40;

    // The button goes at `buttonFrame` in `buttonParent`, the hidden list at `listFrame` in `listParent`.
    TRVMobileRegionPicker(QWidget* buttonParent, const QRect& buttonFrame, QWidget* listParent,
                          const QRect& listFrame);

    ui::Button* regionButton() const { return m_regionButton; }
    ui::TableView* regionTableView() const { return m_regionTableView; }
    QString mobileRegion() const { return m_mobileRegion; }
    const QList<TRVAccountFormRules::MobileRegion>& regions() const { return m_regions; }

    // Opens the list over the form, whose editing ends.
    void showList();

    int numberOfRows(ui::TableView* table, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView* table, const ui::IndexPath& path) override;
    int heightForRow(ui::TableView* table, const ui::IndexPath& path) override;
    void didSelectRow(ui::TableView* table, const ui::IndexPath& path) override;

private:
    QList<TRVAccountFormRules::MobileRegion> m_regions = TRVAccountFormRules::mobileRegions();
    QString m_mobileRegion = QStringLiteral("CN");
    QPointer<ui::Button> m_regionButton;
    QPointer<ui::View> m_listBox;
    QPointer<ui::TableView> m_regionTableView;
};
