#pragma once

#include <QString>

// How the request methods turn the integers and flags of their callers into
// the server's code texts. Each answers the text for a value the server knows;
// what they answer for other values is said with each.
namespace TRVServerCodes {

// Received and sent lists: "1" delivered (signed for), "0" not yet.
QString deliveredCode(bool isDelivered);

// The member's sent list of orders and waybills, by list type: 0 cancelled
// orders "0", 1 signed for "2", 2 not yet signed for "1"; any other type its
// decimal text, which the server never receives (the checks refuse it first).
QString sentListCode(int listType);

// The member's side of a waybill: 0 received "R", 1 sent "S"; otherwise empty.
QString sideCode(int side);

// Courier marks: 0 flowers "1", 1 eggs "0", 2 an impression tag "3"; otherwise empty.
QString evaluationCode(int evaluateType);

// Giving a mark "1" (0) or taking it back "0" (1); otherwise empty, which a tag may go without.
QString operationCode(int operationType);

} // namespace TRVServerCodes
