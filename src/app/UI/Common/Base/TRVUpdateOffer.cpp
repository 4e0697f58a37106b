#include "UI/Common/Base/TRVUpdateOffer.h"

#include "Common/TRVDeviceInfo.h"
#include "Common/TRVLocalizedString.h"
#include "DataController/Common/DataModel/UI/TRVCheckVersionOutputUIData.h"
#include "UI/Common/Base/TRVMessageAlert.h"

#include "overlays/AlertView.h"
#include "web/UrlOpener.h"

#include <memory>

namespace {

// Kept alive by the alert it answers, so the offer outlives whoever showed it.
class UpdateOfferAnswer final : public ui::AlertViewDelegate,
                                public std::enable_shared_from_this<UpdateOfferAnswer>
{
public:
    explicit UpdateOfferAnswer(const TRVCheckVersionOutputUIData& answer)
        : m_updateType(answer.updateType().value_or(QString())),
          m_message(answer.updateMessage().value_or(QString())),
          m_url(answer.updateUrl().value_or(QString()))
    {
    }

    // The application's notice, whoever asked: it holds nothing of a
    // member's, and stays while the screen that asked leaves.
    static constexpr ui::ApplicationAlert Owner = ui::ApplicationAlert::Notice;

    ui::AlertView* show()
    {
        // An offer the server sent without words still says what it offers.
        const QString wordless = TRVLocalizedString("发现新版本");
        ui::AlertView* alert =
            isOptional()
                ? TRVMessageAlert::show(Owner, m_message, TRVLocalizedString("稍后"),
                                        {TRVLocalizedString("立即更新")}, nullptr, wordless)
                : TRVMessageAlert::show(Owner, m_message, TRVLocalizedString("立即更新"), {}, nullptr, wordless);
        alert->setTag(TRVUpdateOffer::AlertTag);
        alert->setDelegate(shared_from_this());
        return alert;
    }

    void clickedButtonAtIndex(ui::AlertView* alert, int buttonIndex) override
    {
        Q_UNUSED(alert);
        if (buttonIndex == 0 && m_updateType == QLatin1String("1")) {
            ui::UrlOpener::shared().open(m_url);
            show();
        } else if (buttonIndex == 1 && isOptional()) {
            ui::UrlOpener::shared().open(m_url);
        }
    }

private:
    bool isOptional() const { return m_updateType == QLatin1String("0"); }

    QString m_updateType;
    QString m_message;
    QString m_url;
};

} // namespace

namespace TRVUpdateOffer {

ui::AlertView* showIfOffered(const TRVCheckVersionOutputUIData& answer)
{
    if (!answer.offersUpdateOver(TRVDeviceInfo::clientVersion()))
        return nullptr;
    return std::make_shared<UpdateOfferAnswer>(answer)->show();
}

} // namespace TRVUpdateOffer
