#pragma once

#include "DataController/Common/TRVOutputUIData.h"
#include "DataController/Order/TRVOrderField.h"

#include <QList>

// The base of courier picture addresses.
class TRVCourierImagePrefixOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, urlPrefix, setUrlPrefix)
};

// An impression tag: how often the courier got it, and whether this member
// gave it (memberCount "1").
class TRVFlowerEggsTagOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, tagID, setTagID)
    TRV_ORDER_FIELD(TRVOrderText, tagName, setTagName)
    TRV_ORDER_FIELD(TRVOrderText, employCount, setEmployCount)
    TRV_ORDER_FIELD(TRVOrderText, memberCount, setMemberCount)
};

// The courier's flowers, eggs and tags after a change: whether this member
// has given flowers or eggs, the courier's totals and the tags.
class TRVFlowerEggsOutputUIData : public TRVOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, isBreakEggs, setIsBreakEggs)
    TRV_ORDER_FIELD(TRVOrderText, isSendFlowerss, setIsSendFlowerss)
    TRV_ORDER_FIELD(TRVOrderText, breakEggsCount, setBreakEggsCount)
    TRV_ORDER_FIELD(TRVOrderText, sendFlowersCount, setSendFlowersCount)
    TRV_ORDER_FIELD(TRVOrderText, isEvaluate, setIsEvaluate)
    TRV_ORDER_FIELD(QList<TRVFlowerEggsTagOutputUIData>, results, setResults)
};

// The courier of a waybill with the flower, egg and tag counts.
class TRVCourierDetailOutputUIData : public TRVFlowerEggsOutputUIData
{
    TRV_ORDER_FIELD(TRVOrderText, employID, setEmployID)
    TRV_ORDER_FIELD(TRVOrderText, employName, setEmployName)
    TRV_ORDER_FIELD(TRVOrderText, mobile, setMobile)
};
