/*
 * Maps small integers and flags to code texts through switches and constant tables, keeping no
 * changing state. The mappings differ between functions, so take a code from the function for its
 * own list: 0 is "R" in sideCode but "S" in addressBookCode. A decimal fallback is no error sign,
 * since it can equal a real code: toolListCode(8) gives "8", as kind 3 does.
 */
#include "Service/TRVServerCodes.h"

namespace TRVServerCodes {

QString deliveredCode(bool isDelivered)
{
    return isDelivered ? QStringLiteral("1") : QStringLiteral("0");
}

QString sentListCode(int listType)
{
    // Types 1 and 2 trade places, so the number itself cannot be sent as the code.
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

namespace {

// The text of `value` in `codes`, or `otherwise` for a value past its end.
template <size_t N> QString codeOf(const char* const (&codes)[N], int value, const QString& otherwise)
{
    // Testing for a negative value first keeps it from indexing the table. With three codes, 2 is
    // the last index taken and 3 gives `otherwise`.
    return value >= 0 && value < int(N) ? QString::fromLatin1(codes[value]) : otherwise;
}

} // namespace

QString pointDetailCode(int type)
{
    static const char* const kCodes[] = {"ADD", "SUB", "ALL"};
    return codeOf(kCodes, type, QString());
}

QString couponStatusCode(int list)
{
    static const char* const kCodes[] = {"1", "0", "2", "3"};
    return codeOf(kCodes, list, QString::number(list));
}

QString toolListCode(int type)
{
    static const char* const kCodes[] = {"0", "1", "4", "8", "9", "2"};
    return codeOf(kCodes, type, QString::number(type));
}

QString orderListCode(int type)
{
    // The empty first entry only lines the index up with the type; the guard below keeps type 0
    // away from it.
    static const char* const kCodes[] = {"", "1", "0"};
    return type == 1 || type == 2 ? codeOf(kCodes, type, QString()) : QString::number(type);
}

QString orderChangeCode(int type)
{
    static const char* const kCodes[] = {"", "2", "3"};
    return type == 1 || type == 2 ? codeOf(kCodes, type, QString()) : QString::number(type);
}

QString addressBookCode(int type)
{
    static const char* const kCodes[] = {"S", "R"};
    return codeOf(kCodes, type, QString::number(type));
}

QString storeKindCode(int storeType)
{
    return storeType == 6 ? QString() : QString::number(storeType);
}

QString storeServiceCode(int serviceType)
{
    return serviceType == 4 ? QString() : QString::number(serviceType);
}

QString cardDefaultCode(bool isDefault)
{
    return isDefault ? QStringLiteral("1") : QStringLiteral("0");
}

QString followCode(bool isFollow)
{
    // Runs opposite to cardDefaultCode: true gives "0" here.
    return isFollow ? QStringLiteral("0") : QStringLiteral("1");
}

} // namespace TRVServerCodes
