#pragma once

#include <QString>
#include <QStringList>

// One job of the upload queue waiting its turn: a goods description of an
// order, its text and the paths of its photo files.
struct TRVUploadMediaParam
{
    QString memberNo;
    QString orderNo;
    QString content;
    int mediaType = 0; // 0 text only, 1 photos only, 2 text and photos
    QStringList imageAry;
    QString identification; // a random number's decimal text, given when the job is made
};
