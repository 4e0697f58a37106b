#pragma once

#include <QByteArray>
#include <QColor>

namespace testing_support {

// Tiny videos written by the tests themselves: `frames` pictures of 32 x 24
// in one colour, `fps` a second, each picture a JPEG.
// A motion-JPEG AVI, its length also in its main header.
QByteArray motionJpegAvi(quint32 frames, quint32 fps, QColor colour = Qt::blue);
// A QuickTime movie of photo-JPEG pictures: only decoding tells its length.
QByteArray photoJpegMov(quint32 frames, quint32 fps, QColor colour = Qt::blue);
// Where a fragmented movie tells the time of its samples: the movie's
// defaults for the track, each fragment's defaults, each sample's own time,
// or nowhere (every time zero).
enum class FragmentTime { TrackDefault, FragmentDefault, EachSample, Nowhere };
// An MP4 file of photo-JPEG pictures in fragments of four pictures: its movie
// box lists no sample, as a recording written while it went on does.
QByteArray fragmentedPhotoJpegMp4(quint32 frames, quint32 fps, FragmentTime time, QColor colour = Qt::blue);
// A Matroska file of motion-JPEG pictures, of the document type "matroska"
// or "webm" (whose pictures would be VP8 or VP9; decoders take MJPEG too),
// its track telling the time per frame or not.
QByteArray motionJpegMatroska(quint32 frames, quint32 fps, QColor colour = Qt::blue,
                              const QByteArray& docType = "matroska", bool frameTime = true);

// Whether a decoded picture's colour is the one written, give or take what
// JPEG and the decoder's colour conversion change.
bool nearColour(QColor seen, QColor written);

} // namespace testing_support
