#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QList>
#include <QString>

// One refreshed URL as the facade hands it on.
class TRVSystemURLItemOutputUIData : public TRVOutputUIData
{
public:
    const QString& desc() const { return m_desc; }
    void setDesc(const QString& desc) { m_desc = desc; }
    const QString& key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }
    const QString& url() const { return m_url; }
    void setUrl(const QString& url) { m_url = url; }
    const QString& effectTime() const { return m_effectTime; }
    void setEffectTime(const QString& time) { m_effectTime = time; }
    const QString& serverTime() const { return m_serverTime; }
    void setServerTime(const QString& time) { m_serverTime = time; }

    // Stores the item as a new row of the URL table (with its pruning); false when nothing was stored.
    bool save() const;

private:
    QString m_desc;
    QString m_key;
    QString m_url;
    QString m_effectTime;
    QString m_serverTime;
};

// The refreshed URL table; status, error code and message stay none.
class TRVSystemURLListOutputUIData : public TRVOutputUIData
{
public:
    const QList<TRVSystemURLItemOutputUIData>& results() const { return m_results; }
    void setResults(const QList<TRVSystemURLItemOutputUIData>& results) { m_results = results; }

    // Stores every item, in list order.
    void cacheResults() const;

private:
    QList<TRVSystemURLItemOutputUIData> m_results;
};
