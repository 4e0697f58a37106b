#include "Service/TRVServerCodes.h"

namespace TRVServerCodes {

QString deliveredCode(bool isDelivered)
{
    return isDelivered ? QStringLiteral("1") : QStringLiteral("0");
}

QString sentListCode(int listType)
{
    switch (listType) {
    case 0:
        return QStringLiteral("0");
    case 1:
        return QStringLiteral("2");
    case 2:
        return QStringLiteral("1");
    default:
        return QString::number(listType);
    }
}

QString sideCode(int side)
{
    switch (side) {
    case 0:
        return QStringLiteral("R");
    case 1:
        return QStringLiteral("S");
    default:
        return QString();
    }
}

QString evaluationCode(int evaluateType)
{
    switch (evaluateType) {
    case 0:
        return QStringLiteral("1");
    case 1:
        return QStringLiteral("0");
    case 2:
        return QStringLiteral("3");
    default:
        return QString();
    }
}

QString operationCode(int operationType)
{
    switch (operationType) {
    case 0:
        return QStringLiteral("1");
    case 1:
        return QStringLiteral("0");
    default:
        return QString();
    }
}

} // namespace TRVServerCodes
