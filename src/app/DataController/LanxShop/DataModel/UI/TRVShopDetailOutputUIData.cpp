/*
 * Copies a service point's details without the reply envelope. The copy constructor starts from a
 * default base and hands over to the assignment, so the list of fields is kept in one place.
 */
#include "DataController/LanxShop/DataModel/UI/TRVShopDetailOutputUIData.h"

TRVShopDetailOutputUIData::TRVShopDetailOutputUIData(const TRVShopDetailOutputUIData& other)
    : TRVOutputUIData()
{
    *this = other;
}

// Field by field: the envelope of the reply the detail came with stays behind.
TRVShopDetailOutputUIData& TRVShopDetailOutputUIData::operator=(const TRVShopDetailOutputUIData& other)
{
    // A field added to the class must be added to this list as well, or copies lose it silently.
    // The base assignment is not called, so an assigned-to record keeps the envelope it already
    // had.
    m_storeID = other.m_storeID;
    m_storeName = other.m_storeName;
    m_address = other.m_address;
    m_storeIconUrl = other.m_storeIconUrl;
    m_storeImageUrl = other.m_storeImageUrl;
    m_phone = other.m_phone;
    m_serviceContent = other.m_serviceContent;
    m_supportPay = other.m_supportPay;
    m_virtualAddr = other.m_virtualAddr;
    m_serviceTime = other.m_serviceTime;
    m_storeType = other.m_storeType;
    m_serviceTimeFes = other.m_serviceTimeFes;
    m_serviceTimeSat = other.m_serviceTimeSat;
    m_serviceTimeSun = other.m_serviceTimeSun;
    m_commentCount = other.m_commentCount;
    m_attentionCount = other.m_attentionCount;
    m_longitude = other.m_longitude;
    m_latitude = other.m_latitude;
    m_isAttention = other.m_isAttention;
    m_isComment = other.m_isComment;
    return *this;
}
