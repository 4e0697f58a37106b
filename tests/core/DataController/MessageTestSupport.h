#pragma once

#include "DataControllerTestSupport.h"
#include "TestSupport.h"

#include "DataController/Message/DataModel/UI/TRVMessageListOutputUIData.h"

#include "Error.h"
#include "Scheduler.h"

#include <QJsonDocument>
#include <QStringList>
#include <QVariantList>

// Message replies and listeners shared by the message family's tests.
namespace message_test {

// One reply item with the given id (none when null) and a courier.
inline QVariantMap item(const QVariant& id, const QString& title = QStringLiteral("t"))
{
    QVariantMap element{{QStringLiteral("memNo"), QStringLiteral("100000001")},
                        {QStringLiteral("title"), title},
                        {QStringLiteral("paramChr"), QVariantMap{{QStringLiteral("employeeCode"), QStringLiteral("E1")}}}};
    if (id.isValid())
        element.insert(QStringLiteral("id"), id);
    return element;
}

// A list answer of server type `type` ("0" to "3") with one item per id, as
// the service layer hands it over.
inline QVariantMap listReply(const QString& type, const QString& pageNo, const QStringList& ids)
{
    QVariantList results;
    for (const QString& id : ids)
        results << item(id, QStringLiteral("title ") + id);
    return {{QStringLiteral("status"), QStringLiteral("1")},
            {QStringLiteral("message"), QStringLiteral("ok")},
            {QStringLiteral("method"), QStringLiteral("message.query")},
            {QStringLiteral("type"), type},
            {QStringLiteral("result"), QVariantMap{{QStringLiteral("pageNo"), pageNo},
                                                   {QStringLiteral("pageSize"), QStringLiteral("10")},
                                                   {QStringLiteral("totalPage"), 3},
                                                   {QStringLiteral("totalRecord"), QStringLiteral("25")},
                                                   {QStringLiteral("results"), results}}}};
}

// The ids of a list record's items, in order ("-" for an item without one).
inline QStringList idsOf(const TRVMessageListOutputUIData& page)
{
    QStringList ids;
    for (const TRVMessageItemOutputUIData& item : page.results())
        ids << item.messageID().value_or(QStringLiteral("-"));
    return ids;
}

// A list page as a listener heard it.
struct HeardPage
{
    QString name;
    bool isCache = false;
    std::optional<QString> status;
    std::optional<QString> message;
    std::optional<QString> pageNumber;
    std::optional<QString> pageSize;
    std::optional<QString> totalPage;
    QStringList ids;
};

// Keeps what it hears of list pages; other broadcasts go to `heard` only.
class PageListener : public RecordingListener
{
public:
    PageListener()
    {
        onHeard = [this](const QString& name, const TRVOutputUIData* data) {
            if (const auto* page = recordAs<TRVMessageListOutputUIData>(data))
                pages.push_back({name, page->isCache(), page->status(), page->message(), page->pageNumber(),
                                 page->pageSize(), page->totalPage(), idsOf(*page)});
        };
    }
    std::vector<HeardPage> pages;
};

} // namespace message_test
