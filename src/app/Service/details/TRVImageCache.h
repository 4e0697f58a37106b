#pragma once

#include <QString>

class QImage;

// Pictures named by URL are kept as PNG files in the "avatars_cache" folder of
// the caches directory, one file per URL, named by the upper-case MD5 of the
// URL. There is no index, expiry or size limit.

// Whether the URL's file exists; if so `path` becomes its full path (else untouched).
bool getCachedAvatarFilePath(const QString& url, QString& path);
// Writes the picture's PNG to the URL's file, all or nothing; on success `path`
// becomes the file's path.
bool placeAvatarToCache(const QString& url, const QImage& image, QString& path);
// The MD5 digest of all UTF-8 bytes of the text, as 32 upper-case hexadecimal digits.
QString getHashFromAvatarURL(const QString& text);
// The cache folder with a final "/", created when missing; the caches directory
// itself when the folder cannot be made.
QString getCacheFullPath();
