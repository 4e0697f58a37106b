#pragma once

#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <map>

namespace devserver {

class Store;

// What a handler sees of one decoded request.
struct Call
{
    QString method;
    QVariantMap params;              // "requstParams" (empty when absent)
    QMap<QString, QString> headers;  // the protocol's header fields that were sent
    QString path;                    // "/appTrv"
    QString serverRoot;              // "http://127.0.0.1:8077/", as the client reached this server
    QDate today;                     // the server's day (ServerConfig::today); none: the machine's

    // The day the server's offers of days (pick-up and delivery times) begin from.
    QDate day() const { return today.isValid() ? today : QDate::currentDate(); }

    QString param(const QString& key) const { return params.value(key).toString(); }
    QString header(const QString& key) const { return headers.value(key); }
};

// A handler answers one method with a whole reply envelope.
using Handler = std::function<QJsonObject(const Call&, Store&)>;

struct MethodEntry
{
    Handler handler;
    // The banner request travels without the cipher both ways; every other method with it.
    bool enciphered = true;
};

// Server methods by name. Each family of methods adds its handlers in one file.
class MethodTable
{
public:
    void add(const QString& method, Handler handler, bool enciphered = true);
    const MethodEntry* find(const QString& method) const;
    QStringList methods() const;

private:
    std::map<QString, MethodEntry> m_entries;
};

// Every method the stand-in server answers.
MethodTable standardMethods();

void addSystemMethods(MethodTable& table);
void addWaybillMethods(MethodTable& table);
void addWaybillListMethods(MethodTable& table);
void addWaybillServiceMethods(MethodTable& table);
void addHongKongMethods(MethodTable& table);
void addGoodsCourierMethods(MethodTable& table);
void addMediaUploadMethods(MethodTable& table);
// Members and what they own or ask for.
void addAccountMethods(MethodTable& table);
void addPrivilegeMethods(MethodTable& table);
void addMessageMethods(MethodTable& table);
void addToolMethods(MethodTable& table);
void addOrderMethods(MethodTable& table);
void addAddressBookMethods(MethodTable& table);
void addServicePointMethods(MethodTable& table);

} // namespace devserver
