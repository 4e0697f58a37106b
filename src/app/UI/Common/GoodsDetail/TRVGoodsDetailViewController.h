#pragma once

#include "UI/Common/Base/TRVBaseViewController.h"

#include <QString>

// The pictures and videos of a shipment's goods, to show or to upload.
// A placeholder until the screen itself is built: the shell already opens it
// under this name for a waybill's goods.
class TRVGoodsDetailViewController : public TRVBaseViewController
{
    Q_OBJECT
public:
    using TRVBaseViewController::TRVBaseViewController;

    // The receiver's view of goods already uploaded for the waybill.
    static TRVGoodsDetailViewController* showDetailWithWaybillID(const QString& waybillID,
                                                                 const QString& mediaType)
    {
        auto* screen = new TRVGoodsDetailViewController;
        screen->m_uploadSuccessed = true;
        screen->m_isReUpload = false;
        screen->m_isSender = false;
        screen->m_waybillID = waybillID;
        screen->m_mediaType = mediaType;
        return screen;
    }

    bool uploadSuccessed() const { return m_uploadSuccessed; }
    bool isReUpload() const { return m_isReUpload; }
    bool isSender() const { return m_isSender; }
    QString waybillID() const { return m_waybillID; }
    QString mediaType() const { return m_mediaType; }

private:
    bool m_uploadSuccessed = false;
    bool m_isReUpload = false;
    bool m_isSender = false;
    QString m_waybillID;
    QString m_mediaType;
};
