/*
 * Turns loosely typed values into plain results without failing. Number and boolean reads meet in
 * numeric, which gives none for a value it cannot read, and its callers put 0 or false in that
 * place. Before that, integer tries an exact reading and boolean tries its words. No state is
 * kept, so the functions can be called in any order.
 */
#include "TRVNullSafe.h"

#include <cmath>

namespace TRVNullSafe {

namespace {

bool isText(const QVariant& value)
{
    const int type = value.typeId();
    return type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QChar;
}

// A finite number read from a value; none when the value holds no number.
std::optional<double> numeric(const QVariant& value)
{
    if (isNull(value))
        return std::nullopt;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    bool ok = false;
    double result = 0.0;
    if (isNumber(value))
        result = value.toDouble(&ok);
    else if (isText(value))
        result = value.toString().trimmed().toDouble(&ok);
    // Texts such as "nan" and "inf" parse as doubles, so a successful parse alone does not prove a
    // usable number.
    if (!ok || !std::isfinite(result))
        return std::nullopt;
    return result;
}

} // namespace

bool isNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString text(const QVariant& value)
{
    if (isNull(value))
        return QString();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (isText(value) || isNumber(value))
        return value.toString();
    return QString();
}

qint64 integer(const QVariant& value)
{
    // Whole numbers beyond a double's 53 bits (server times in milliseconds
    // are well inside, order numbers may not be) keep every digit.
    if (!isNull(value) && (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int))
        return value.toLongLong();
    if (isText(value)) {
        bool ok = false;
        const qint64 whole = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return whole;
    }
    // Fractions, booleans and the other number kinds arrive here: "3.9" fails as a whole number
    // above, reads as 3.9 and is cut to 3. Casting a double outside the 64-bit range is undefined,
    // so magnitudes from 9.2e18 up, just below the range's end, give 0.
    const std::optional<double> result = numeric(value);
    if (!result || std::fabs(*result) >= 9.2e18)
        return 0;
    return static_cast<qint64>(*result);
}

double number(const QVariant& value)
{
    return numeric(value).value_or(0.0);
}

bool boolean(const QVariant& value)
{
    if (isText(value)) {
        const QString word = value.toString().trimmed().toLower();
        if (word == QLatin1String("true") || word == QLatin1String("yes"))
            return true;
    }
    // Other words end here: "false" holds no number and gives false, "2" gives true.
    return numeric(value).value_or(0.0) != 0.0;
}

QVariantList list(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList)
        return value.toList();
    return {};
}

QVariantMap map(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash)
        return value.toMap();
    return {};
}

} // namespace TRVNullSafe
