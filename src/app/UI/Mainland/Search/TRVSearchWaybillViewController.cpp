/*
 * Adds speech entry to the shared query screen. A toolbar button leads to showMic(), which
 * configures and starts the recognizer; results come back through the delegate methods and are
 * appended to the number field, and the end of a session returns the focus there. The recognizer
 * may be null, so its uses are guarded.
 */
#include "UI/Mainland/Search/TRVSearchWaybillViewController.h"

#include "Common/TRVLocalizedString.h"
#include "UI/Common/Base/TRVPageUtility.h"
#include "UI/Mainland/Search/TRVSearchWaybillDetailViewController.h"
#include "UI/Common/WaybillQuery/TRVWaybillInputRules.h"

#include "Kits.h"
#include "controllers/BarButtonItem.h"
#include "core/Image.h"
#include "speech/SpeechService.h"
#include "text/TextField.h"

TRVSearchWaybillViewController::TRVSearchWaybillViewController(QObject* parent)
    : TRVWaybillQueryViewController(ClearAlertTag, parent)
{
}

TRVSearchWaybillViewController::~TRVSearchWaybillViewController()
{
    // The recognizer holds this object as its delegate and is destroyed only after this body, so
    // it must let go first.
    if (m_recognizer)
        m_recognizer->setDelegate(nullptr);
}

void TRVSearchWaybillViewController::viewDidLoad()
{
    TRVWaybillQueryViewController::viewDidLoad();
    m_recognizer = platform::Kits::speech().createRecognizer();
    if (m_recognizer)
        m_recognizer->setDelegate(this);
}

// The two speech buttons are the accessory's own words, not looked up.
QList<ui::BarButtonItem*> TRVSearchWaybillViewController::toolbarLeadingItems()
{
    return {
        ui::BarButtonItem::withImage(ui::Image::named(QStringLiteral("microphone")), [this] { showMic(); }),
        ui::BarButtonItem::withTitle(TRVLocalizedString("试试语音输入吧！"), [this] { showMic(); })};
}

void TRVSearchWaybillViewController::viewWillDisappear(bool animated)
{
    TRVWaybillQueryViewController::viewWillDisappear(animated);
    // Ends a session still listening when the screen is left.
    if (m_recognizer)
        m_recognizer->cancel();
}

void TRVSearchWaybillViewController::openDetail(const QString& waybillID, bool animated)
{
    TRVPageUtility::pushViewController(new TRVSearchWaybillDetailViewController(waybillID), this, animated);
}

void TRVSearchWaybillViewController::showMic()
{
    endEditing();
    if (!m_recognizer)
        return;
    // The value comes first and the key second.
    m_recognizer->setParameter(QStringLiteral("iat"), platform::SpeechRecognizer::domainKey());
    m_recognizer->setParameter(QStringLiteral("plain"), platform::SpeechRecognizer::resultTypeKey());
    m_recognizer->setParameter(QStringLiteral("0"), platform::SpeechRecognizer::punctuationKey());
    m_recognizer->start();
}

void TRVSearchWaybillViewController::onResults(const QVariantList& results, bool isLast)
{
    Q_UNUSED(isLast);
    if (results.isEmpty())
        return;
    const QVariantMap pieces = results.first().toMap();
    if (pieces.isEmpty())
        return;
    // The recognized text is the map's key, not its value. QMap sorts its keys, so of "12" and
    // "34" this takes "34".
    const QString spoken = pieces.lastKey();
    if (spoken.isEmpty())
        return;
    // Partial and final results are treated alike: each adds to what the field already holds.
    waybillTextField()->setText(TRVWaybillInputRules::appendSpokenDigits(waybillTextField()->text(), spoken));
    updateSearchImage(waybillTextField()->text());
}

void TRVSearchWaybillViewController::onEnd(const platform::Error& error)
{
    Q_UNUSED(error);
    // Runs after a failed session as well, undoing the endEditing() in showMic() so the number can
    // be typed.
    waybillTextField()->becomeFirstResponder();
}
