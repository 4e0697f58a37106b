/*
 * Makes images from lists of byte numbers or from Base64 text. Both paths check their input
 * strictly and then meet in decode, so a bad element, broken Base64 and unreadable bytes all end
 * as the same null image.
 */
#include "DataController/Waybill/TRVWaybillPicture.h"

#include "Common/TRVNullSafe.h"

#include <cmath>

std::optional<QByteArray> TRVWaybillPicture::bytesFromNumbers(const QVariantList& numbers)
{
    QByteArray bytes;
    bytes.reserve(numbers.size());
    for (const QVariant& number : numbers) {
        if (!TRVNullSafe::isNumber(number))
            return std::nullopt;
        const bool fraction = number.typeId() == QMetaType::Double || number.typeId() == QMetaType::Float;
        qint64 whole = 0;
        if (fraction) {
            const double value = number.toDouble();
            if (!std::isfinite(value) || std::trunc(value) != value)
                return std::nullopt;
            // Reduced before the cast, because casting a double beyond the qint64 range is
            // undefined. The low byte is kept: 300.0 becomes 44, and -1.0 stays -1, which the mask
            // below turns into 255.
            whole = static_cast<qint64>(std::fmod(value, 256.0));
        } else {
            whole = number.toLongLong();
        }
        bytes.append(static_cast<char>(static_cast<quint8>(whole & 0xFF)));
    }
    return bytes;
}

QImage TRVWaybillPicture::decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    return QImage::fromData(bytes);
}

QImage TRVWaybillPicture::decodeNumbers(const QVariantList& numbers)
{
    const std::optional<QByteArray> bytes = bytesFromNumbers(numbers);
    return bytes ? decode(*bytes) : QImage();
}

QImage TRVWaybillPicture::decodeBase64(const QString& text)
{
    const QByteArray::FromBase64Result file =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return file ? decode(*file) : QImage();
}
