#pragma once

#include "Persistence/TRVPersistentRecord.h"

#include <QString>

#include <optional>

// One server-configurable URL: its key, the URL and the moment from which it
// applies. The server refreshes the table once per launch; every look-up falls
// back to a built-in default when the table has no row for the key.
class TRVSystemURLPersistentData : public TRVPersistentRecord<TRVSystemURLPersistentData>
{
    Q_GADGET
    Q_PROPERTY(QString desc READ desc WRITE setDesc)
    Q_PROPERTY(QString key READ key WRITE setKey)
    Q_PROPERTY(QString url READ url WRITE setUrl)
    Q_PROPERTY(QString effectTime READ effectTime WRITE setEffectTime)
    Q_PROPERTY(QString serverTime READ serverTime WRITE setServerTime)

public:
    // The rows of the server given now, closed while they are another's (TRVServerCaches).
    static bool rowsAvailable();

    const QString& desc() const { return m_desc; }
    void setDesc(const QString& desc) { m_desc = desc; }
    const QString& key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }
    const QString& url() const { return m_url; }
    void setUrl(const QString& url) { m_url = url; }
    // Milliseconds since 1970 (UTC) as decimal text.
    const QString& effectTime() const { return m_effectTime; }
    void setEffectTime(const QString& time) { m_effectTime = time; }
    const QString& serverTime() const { return m_serverTime; }
    void setServerTime(const QString& time) { m_serverTime = time; }

    // The two times in milliseconds since 1970; none for an empty text. A text
    // reads by its leading digits (0 when it has none). Compared as 64-bit
    // integers, so times a second apart never count as equal.
    std::optional<qint64> serverDate() const;
    std::optional<qint64> effectDate() const;

    // Stores this refreshed row and prunes the key's rows: a row already in
    // effect at its server time replaces them all; a row that applies only
    // later joins them, and of the stored rows in effect only the latest stays.
    // False when nothing was stored.
    bool update();

    // The key's rows by server time, earliest first when `isAsc`; rows of equal
    // time in the order they were stored.
    static QList<TRVSystemURLPersistentData> getUrlsWithKey(const QString& key, bool isAsc);
    // The same; none when the table cannot be read.
    static std::optional<QList<TRVSystemURLPersistentData>> readUrlsWithKey(const QString& key, bool isAsc);
    // The URL of the key's row with the earliest server time.
    static std::optional<QString> getAvailableUrlWithKey(const QString& key);
    static bool deleteUrlWithKey(const QString& key);

    static QString getEffectiveTimeUrl(); // "Lanxtime": the transit-time page
    static QString getLanxServiceUrl();   // "LanxFWurl": the product-and-service page
    static QString getEmpUrl();           // "Lanxempurl": the base of courier pictures
    static QString getHomeADUrl();        // "LanxADurl" + country + "/" + language + "/"
    static QString getQUBIXUrl();         // "QUBIXurl" + "appTrv": the endpoint of every call

    // The banner base composed for a device: lower-case country ("cn" when
    // none) and "sc" for "zh_CN", "tc" for "zh_TW", "en" otherwise.
    static QString homeADUrl(const QString& base, const std::optional<QString>& countryCode,
                             const QString& languageCode);

    // The server root behind every default ("http://127.0.0.1:8077/", the
    // local stand-in server, unless the application was started with --server).
    static void setBuiltInServerRoot(const QString& root); // empty restores the built-in one
    static QString builtInServerRoot();

    static qint64 leadingInteger(const QString& text);

private:
    QString m_desc;
    QString m_key;
    QString m_url;
    QString m_effectTime;
    QString m_serverTime;
};
