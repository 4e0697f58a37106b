#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QPointer>

namespace ui {
class Button;
class Label;
} // namespace ui

// The "工具" page of Hong Kong, Macau and Taiwan: four entries, the regional
// freight query and the shared delivery-range, exchange-rate and
// service-introduction screens. The three tiles turn grey while held.
class TRVToolViewController_HMT : public TRVBaseViewController
{
    Q_OBJECT
public:
    // A tool tab for anyone.
    MemberHold memberHold() const override { return MemberHold::Nothing; }
    explicit TRVToolViewController_HMT(QObject* parent = nullptr);

    ui::Label* freightTitleLabel() const { return m_freightTitleLabel; }
    ui::Label* rangeTitleLabel() const { return m_rangeTitleLabel; }
    ui::Label* rateTitleLabel() const { return m_rateTitleLabel; }
    ui::Label* serviceTitleLabel() const { return m_serviceTitleLabel; }
    ui::Button* freightBtn() const { return m_freightBtn; }
    ui::Button* rangeBtn() const { return m_rangeBtn; }
    ui::Button* rateBtn() const { return m_rateBtn; }
    ui::Button* serviceBtn() const { return m_serviceBtn; }

    void goToFreightPage();
    void goToRangePage();
    void goToRatePage();
    void goToServicePage();

protected:
    void viewDidLoad() override;

private:
    ui::Button* entry(QWidget* parent, const char* name, const QRect& frame, const char* image, const QString& caption,
                      QPointer<ui::Label>& label, bool pressColour);

    QPointer<ui::Label> m_freightTitleLabel;
    QPointer<ui::Label> m_rangeTitleLabel;
    QPointer<ui::Label> m_rateTitleLabel;
    QPointer<ui::Label> m_serviceTitleLabel;
    ui::Button* m_freightBtn = nullptr;
    ui::Button* m_rangeBtn = nullptr;
    ui::Button* m_rateBtn = nullptr;
    ui::Button* m_serviceBtn = nullptr;
};
