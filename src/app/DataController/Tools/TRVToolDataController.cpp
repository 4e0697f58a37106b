/*
 * Builds the records for the tool screens from reply maps. Each conversion wraps the map in its
 * reader, lets fillCommonFields set the shared fields from the reader and the error, then copies
 * the tool's own values. None of them returns early on an error, so the caller gets a record in
 * either case. The tool list also carries its type code, which isListOfType later compares.
 */
#include "DataController/Tools/TRVToolDataController.h"

#include "Service/TRVServerCodes.h"

#include "DataController/Tools/DataModel/Service/TRVToolOutputNetData.h"
#include "DataController/Tools/DataModel/UI/TRVToolOutputUIData.h"

TRVFreightOutputUIData TRVToolDataController::freightDataWithDictionary(const QVariantMap& dictionary,
                                                                        const platform::Error& error) const
{
    const TRVFreightOutputNetData reply(dictionary);
    TRVFreightOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setLimitType(reply.limitType());
    record.setTitle(reply.title());
    return record;
}

TRVExchangeRateOutputUIData
TRVToolDataController::exchangeRateWithDataWithDictionary(const QVariantMap& dictionary,
                                                          const platform::Error& error) const
{
    const TRVExchangeRateOutputNetData reply(dictionary);
    TRVExchangeRateOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setTotal(reply.total());
    return record;
}

TRVScopeOutputUIData TRVToolDataController::scopWithDataWithDictionary(const QVariantMap& dictionary,
                                                                       const platform::Error& error) const
{
    const TRVScopeOutputNetData reply(dictionary);
    TRVScopeOutputUIData record;
    fillCommonFields(record, reply, error);
    record.setNoServiceArea(reply.noServiceArea());
    record.setServiceArea(reply.serviceArea());
    return record;
}

TRVToolListOutputUIData TRVToolDataController::toolListWithDataWithDictionary(const QVariantMap& dictionary,
                                                                              const platform::Error& error) const
{
    const TRVToolListOutputNetData reply(dictionary);
    TRVToolListOutputUIData record;
    fillCommonFields(record, reply, error);
    QList<TRVToolListItemOutputUIData> links;
    for (const TRVToolListItemOutputNetData& element : reply.results()) {
        TRVToolListItemOutputUIData link;
        link.setTitle(element.title());
        link.setUrl(element.url());
        links.append(link);
    }
    record.setResults(links);
    // Taken from the top level of the map, beside "result"; a missing "type" gives an empty code,
    // and a number 2 gives "2".
    record.setListCode(dictionary.value(QStringLiteral("type")).toString());
    return record;
}

bool TRVToolListOutputUIData::isListOfType(int type) const
{
    // The empty check comes first, so a list without a code matches no type, even one whose own
    // code is empty.
    return !listCode().isEmpty() && listCode() == TRVServerCodes::toolListCode(type);
}
