/*
 * Prepares what an order test needs before it asks for anything: a filled form, a login stored on
 * the device and an SMS code written straight into the server's store. The pieces are independent
 * of each other. The form logs nobody in, and a code is kept only for the mobile and code type the
 * caller names.
 */
#pragma once

#include "StandInServerFixture.h"
#include "WaybillTestSupport.h"

#include "DataController/Order/DataModel/UI/TRVOrderItemInputUIData.h"
#include "Persistence/TRVPersistentManager.h"
#include "server/DevServer.h"
#include "store/Store.h"

#include "UserDefaults.h"

// What the order family's tests share: a filled order form, the stand-in
// server's sample member, and the SMS codes the server would have sent.

inline const QString kSampleMember = QStringLiteral("100000001");
inline const QString kSampleOrder = QStringLiteral("900000000001");
// serverSentCode stores this value, so a form that carries it matches what the server keeps.
inline const QString kServerSmsCode = QStringLiteral("123456");

// Sender and receiver share one address, and only name and phone differ. The codes fit together:
// district 310115 belongs to city 310100 in 310000.
inline TRVOrderContactInputUIData orderContact(const QString& name, const QString& tel)
{
    TRVOrderContactInputUIData contact;
    contact.setCountryName(QStringLiteral("中国"));
    contact.setCountryCode(QStringLiteral("CN"));
    contact.setProviceName(QStringLiteral("上海市"));
    contact.setProviceCode(QStringLiteral("310000"));
    contact.setCityName(QStringLiteral("上海市"));
    contact.setCityCode(QStringLiteral("310100"));
    contact.setDistrictName(QStringLiteral("浦东新区"));
    contact.setDistrictCode(QStringLiteral("310115"));
    contact.setAddress(QStringLiteral("张江路88号"));
    contact.setContactName(name);
    contact.setContactTel(tel);
    return contact;
}

inline TRVOrderItemInputUIData orderForm(int orderType = 1, int payMethod = 1)
{
    TRVOrderItemInputUIData order;
    order.setUserMobile(QStringLiteral("13800138000"));
    order.setGoodsName(QStringLiteral("文件"));
    order.setGoodsNum(QStringLiteral("1"));
    order.setGoodsWeight(QStringLiteral("0.5"));
    order.setMemo(QStringLiteral("请下午来"));
    order.setProductType(QStringLiteral("T4"));
    order.setOrderType(orderType);
    order.setPayMethod(payMethod);
    order.setSender(orderContact(QStringLiteral("张三"), QStringLiteral("13800138000")));
    order.setReceiver(orderContact(QStringLiteral("李四"), QStringLiteral("13900139000")));
    return order;
}

inline void logInAs(const QString& member)
{
    // Logs out first so that nothing of an earlier test's member remains; with an empty `member`
    // the device simply stays logged out.
    TRVPersistentManager::getInstance().logout();
    if (!member.isEmpty())
        TRVPersistentManager::getInstance().setM_userID(member);
}

// The code the server keeps for a mobile, as if it had sent it ("07" a
// member's order, "09" a guest's).
inline void serverSentCode(devserver::DevServer& server, const QString& mobile, const QString& codeType)
{
    // A fatal check ends only this helper: the calling test is marked as failed but goes on with
    // its next line.
    ASSERT_TRUE(server.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO sms_code (mobile, codeType, code, sentTm)"
                       " VALUES (:mobile, :type, :code, '2026-12-12 08:00:00')"),
        {{QStringLiteral("mobile"), mobile}, {QStringLiteral("type"), codeType}, {QStringLiteral("code"), kServerSmsCode}}));
}
