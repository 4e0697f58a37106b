#pragma once

#include "UI/Common/WaybillQuery/TRVWaybillQueryViewController.h"

#include "speech/SpeechRecognizer.h"

#include <memory>

// The mainland track-a-shipment screen: the shared query screen, whose
// number may also be spoken, opening the mainland public waybill page.
class TRVSearchWaybillViewController : public TRVWaybillQueryViewController,
                                       public platform::SpeechRecognizerDelegate
{
    Q_OBJECT
public:
    static constexpr int ClearAlertTag = 43203;

    explicit TRVSearchWaybillViewController(QObject* parent = nullptr);
    ~TRVSearchWaybillViewController() override;

    void showMic();
    platform::SpeechRecognizer* recognizer() const { return m_recognizer.get(); }

    // Speech.
    void onResults(const QVariantList& results, bool isLast) override;
    void onEnd(const platform::Error& error) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void openDetail(const QString& waybillID, bool animated) override;
    QList<ui::BarButtonItem*> toolbarLeadingItems() override;

private:
    std::unique_ptr<platform::SpeechRecognizer> m_recognizer;
};
