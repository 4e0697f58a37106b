#pragma once

#include "DataController/Common/TRVOutputUIData.h"

#include <QList>
#include <QVariant>

// One welcome image: a full-screen picture shown over the window between two
// times. The values are those of the reply, unconverted (read them with toString()).
class TRVWelcomeImageItemOutputUIData : public TRVOutputUIData
{
public:
    const QVariant& code() const { return m_code; }
    void setCode(const QVariant& value) { m_code = value; }
    const QVariant& beginTime() const { return m_beginTime; }
    void setBeginTime(const QVariant& value) { m_beginTime = value; }
    const QVariant& endTime() const { return m_endTime; }
    void setEndTime(const QVariant& value) { m_endTime = value; }
    const QVariant& regionCode() const { return m_regionCode; }
    void setRegionCode(const QVariant& value) { m_regionCode = value; }
    const QVariant& imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QVariant& value) { m_imageUrl = value; }

private:
    QVariant m_code;
    QVariant m_beginTime;
    QVariant m_endTime;
    QVariant m_regionCode;
    QVariant m_imageUrl;
};

// The welcome images in reply order; empty when the reply has none.
class TRVWelcomeOutputUIData : public TRVOutputUIData
{
public:
    const QList<TRVWelcomeImageItemOutputUIData>& images() const { return m_images; }
    void setImages(const QList<TRVWelcomeImageItemOutputUIData>& images) { m_images = images; }

private:
    QList<TRVWelcomeImageItemOutputUIData> m_images;
};
