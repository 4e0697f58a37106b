/*
 * Checks that the shell's message requests run through the facade, by listening as one of its
 * observers. A page is cached first, then the shell asks for messages and marks one as read, and
 * the answers are compared as strings in order of arrival. The cached answer is there as soon as
 * the call returns; the refusals are awaited by settling.
 */
#include "ScreenTestSupport.h"

#include "DataController/Message/DataModel/UI/TRVMessageItemOutputUIData.h"
#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"
#include "DataController/TRVDataControllerInterface.h"
#include "Persistence/TRVPersistentManager.h"
#include "Shell/TRVShellRequests.h"

#include <gtest/gtest.h>

namespace {

// Hears the message answers the shell's requests bring.
class MessageListener : public TRVDataControllerInterface
{
public:
    QStringList heard;

    void TRVDataController_GetOtherMessageListDidFinished(const TRVOutputUIData* data) override
    {
        const auto* page = recordAs<TRVMessageListOutputUIData>(data);
        // A missing record or one of another type is noted as "server" with empty text instead of
        // being dereferenced.
        heard << QStringLiteral("other %1 %2").arg(page && page->isCache() ? "cache" : "server",
                                                    page ? page->message().value_or(QString()) : QString());
    }
    void TRVDataController_GetShipmentMessageListDidFinished(const TRVOutputUIData*) override
    {
        heard << QStringLiteral("shipment");
    }
    void TRVDataController_MarkNotificationAsReadDidFinished(const TRVOutputUIData* data) override
    {
        heard << QStringLiteral("mark %1").arg(data ? data->message().value_or(QString()) : QString());
    }
};

} // namespace

// Nobody is logged in: the service manager refuses each request, and its
// refusal still comes back to the listeners of the facade operation the shell used.
TEST(ShellMessageRequests, TheShellsRequestsAreTheFacadesMessageOperations)
{
    ScopedFacade scoped;
    MessageListener listener;
    scoped.facade.addObserver(&listener);
    TRVMessageItemOutputUIData item;
    item.setMessageID(QStringLiteral("m1"));
    item.setNotificationType(QStringLiteral("3"));
    TRVMessageListOutputUIData page;
    page.setResults({item});
    // The 5 and the 4 match the arguments of getMessageList() below, which is how that request
    // finds this page.
    page.cacheResultsWithRange(0, 5, 4);

    TRVShellRequests::shared().getMessageList(QStringLiteral("1"), QStringLiteral("5"), 4);
    EXPECT_EQ(listener.heard, QStringList{"other cache "}) << "the cached first page at once";
    TRVShellRequests::shared().markNotificationAsRead(QString(), QStringLiteral("80"));
    TRVShellRequests::shared().markNotificationAsRead(QStringLiteral("612345678901"), QStringLiteral("80"));
    ui::user::settle();
    EXPECT_EQ(listener.heard, (QStringList{"other cache ", "other server 网络异常", "mark 网络异常"}))
        << "no mark without a business number";
    // The listener is destroyed before the facade, as locals go in reverse order, so it must be
    // unregistered here.
    scoped.facade.removeObserver(&listener);
}
