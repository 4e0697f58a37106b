/*
 * Settles what a screen is told about an exchange: a status, an error code and a text, with the
 * network-error text standing in when a failure brings none. fillCommonFields copies these from
 * the reply and then downgrades a success whose content has the wrong shape. Reading lists or
 * figures later can reveal more wrong shapes, which is why failMisshapenSuccess can be run again
 * at a converter's end. Texts come from the string table of the stored region.
 */
#include "DataController/Common/TRVDataController.h"

#include "DataController/Common/TRVOutputNetData.h"
#include "DataController/Common/TRVOutputUIData.h"
#include "Persistence/TRVMemberCaches.h"
#include "Persistence/TRVPersistentManager.h"

#include "Error.h"
#include "Resources.h"

QString TRVDataController::messageDescriptionWithError(const platform::Error& error,
                                                       const std::optional<QString>& serverMessage)
{
    // Tested first, so a server message that came along with a failed exchange is not shown.
    if (error.isError())
        return networkErrorText();
    if (serverMessage && !serverMessage->isEmpty())
        return *serverMessage;
    return QString(QLatin1String(""));
}

QString TRVDataController::networkErrorText()
{
    return localizedText(QStringLiteral("网络异常"));
}

QString TRVDataController::localizedText(const QString& key)
{
    const auto table = regionLocalTableForRegionType(TRVPersistentManager::getInstance().m_regionType());
    // An unknown region type, say 3, has no table, so the key itself is returned as the text.
    return table ? platform::Resources::localizedString(key, *table) : key;
}

std::optional<QString> TRVDataController::regionLocalTableForRegionType(int regionType)
{
    switch (regionType) {
    case 0:
        return QStringLiteral("Mainland");
    case 1:
        return QStringLiteral("HMT");
    case 2:
        return QStringLiteral("Overseas");
    default:
        return std::nullopt;
    }
}

void TRVDataController::fillCommonFields(TRVOutputUIData& record, const TRVOutputNetData& reply,
                                         const platform::Error& error)
{
    // Must run first: it copies the reply's status and would put a "1" back over a failure set by
    // the next call.
    fillEnvelopeFields(record, reply, error);
    failMisshapenSuccess(record, reply);
}

void TRVDataController::fillEnvelopeFields(TRVOutputUIData& record, const TRVOutputNetData& reply,
                                           const platform::Error& error)
{
    record.setStatus(reply.status());
    record.setErrorCode(reply.errorCode());
    record.setMessage(messageDescriptionWithError(error, reply.message()));
    // A reply that could not be read (empty, not Base64, not JSON) arrives
    // without a status and without a message.
    ensureFailureMessage(record);
}

void TRVDataController::ensureFailureMessage(TRVOutputUIData& record)
{
    if (!record.isSuccess() && record.message().value_or(QString()).isEmpty())
        record.setMessage(networkErrorText());
}

void TRVDataController::failUnreadableSuccess(TRVOutputUIData& record)
{
    // A record that has already failed keeps its status, error code and message, so a second call
    // changes nothing.
    if (!record.isSuccess())
        return;
    record.setStatus(QStringLiteral("0"));
    record.setErrorCode(std::nullopt);
    if (!record.message() || record.message()->isEmpty())
        record.setMessage(networkErrorText());
}

void TRVDataController::failMisshapenSuccess(TRVOutputUIData& record, const TRVOutputNetData& reply)
{
    if (reply.isMisshapen())
        failUnreadableSuccess(record);
}

bool TRVDataController::replacesCachedFirstPage(const TRVOutputUIData& page, const std::optional<QString>& pageNumber)
{
    // A page number that is none compares unequal to "1", so such an answer is not cached.
    return page.isSuccess() && pageNumber == QLatin1String("1") && TRVMemberCaches::answerIsForStoredMember();
}

TRVOutputUIData TRVDataController::commonOutput(const QVariantMap& dictionary, const platform::Error& error)
{
    TRVOutputUIData record;
    fillEnvelopeFields(record, TRVOutputNetData(dictionary), error);
    return record;
}
