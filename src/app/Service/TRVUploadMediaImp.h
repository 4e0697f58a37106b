#pragma once

#include "Service/TRVServiceDelegate.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class TRVServiceManager;
class TRVUploadMediaImpDelegate;

// Runs one job of the upload queue piece by piece through the service manager
// ("shipment.uploadMedia"): the text piece, then one photo piece per path, each
// sent after the answer to the one before it arrived with status "1". The job
// ends after its last piece, at the first failure, or when a photo cannot be
// read (-40000); its end is reported once, to the delegate.
//
// A worker hears every upload answer the service manager fans out, pieces
// sent by others included; it takes as its own only the answer to the piece
// it is waiting for, known by the order number, the piece type and the index.
// It lives on the main thread; photos are read and encoded on a worker thread.
class TRVUploadMediaImp : public TRVServiceDelegate
{
public:
    static const QString kErrorDomain; // "TRVUploadMediaImp"
    static constexpr int kUnreadablePhotoCode = -40000;

    // Registers with the service manager in use now and leaves it when destroyed.
    TRVUploadMediaImp();
    ~TRVUploadMediaImp() override;
    TRVUploadMediaImp(const TRVUploadMediaImp&) = delete;
    TRVUploadMediaImp& operator=(const TRVUploadMediaImp&) = delete;

    // Keeps the job and sends its text piece; answers the job's identification.
    QString uploadMediaWithMemberNo(const QString& memberNo, const QString& orderNo, int mediaType,
                                    const QString& content, const QStringList& imageAry);
    // Sends one piece of the job (piece type 0 text, 1 photo).
    void uploadMediaWithCurMediaType(int curMediaType, const QString& content, const QVariantList& imageBytes,
                                     int index);

    void TRVHttpService_OnUploadMedia(const platform::Error& error, const QVariantMap& result) override;
    // Ends the job because a photo could not be read, with the last answer's result.
    void handleErrorCallback(const QVariantMap& result);
    // Ends the job (once) and reports it to the delegate.
    void handleCallback(const platform::Error& error, const QVariantMap& result);

    // The JPEG of the photo file at the highest quality, one signed byte value
    // per byte; none when the path is empty or holds no picture.
    static std::optional<QVariantList> photoBytes(const QString& path);

    const QString& memberNo() const { return m_memberNo; }
    const QString& orderNo() const { return m_orderNo; }
    const QString& content() const { return m_content; }
    const QStringList& imageAry() const { return m_imageAry; }
    int mediaType() const { return m_mediaType; }
    const QString& identification() const { return m_identification; }
    void setIdentification(const QString& identification) { m_identification = identification; }
    TRVUploadMediaImpDelegate* delegate() const { return m_delegate; }
    void setDelegate(TRVUploadMediaImpDelegate* delegate);
    // -1 before the first photo, then the index of the last photo sent.
    int imageIndex() const { return m_imageIndex; }
    bool isFinished() const { return m_finished; }

private:
    // The piece whose answer the worker waits for.
    struct Pending
    {
        QString orderNo;
        QString curMediaType;
        QString index;
        bool refused = false; // the service manager refused it: its -30000 answer names no piece
    };
    bool isAnswerToPending(const platform::Error& error, const QVariantMap& result) const;
    void prepareNextPhoto();

    TRVServiceManager* m_manager = nullptr;
    std::weak_ptr<const void> m_managerAlive;
    TRVUploadMediaImpDelegate* m_delegate = nullptr;
    std::weak_ptr<const void> m_delegateAlive;
    QString m_memberNo;
    QString m_orderNo;
    QString m_content;
    QStringList m_imageAry;
    int m_mediaType = 0;
    QString m_identification;
    int m_imageIndex = -1;
    std::optional<Pending> m_pending;
    QVariantMap m_lastResult;
    bool m_finished = false;
};
