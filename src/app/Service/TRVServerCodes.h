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

// Point movements, by kind: 0 earned "ADD", 1 spent "SUB", 2 both "ALL"; otherwise empty.
QString pointDetailCode(int type);

// Coupon lists, by list: 0 "1", 1 "0" (the first two swap), 2 "2", 3 "3";
// any other list its decimal text, which the server never receives.
QString couponStatusCode(int list);

// Tool lists, by kind: 0 "0", 1 "1", 2 "4", 3 "8", 4 "9", 5 "2"; any other
// kind its decimal text, which the server never receives.
QString toolListCode(int type);

// Order lists: 1 finished orders "1", 2 unfinished ones "0"; order changes: 1
// remind the courier "2", 2 cancel "3". Any other value its decimal text,
// which the server never receives.
QString orderListCode(int type);
QString orderChangeCode(int type);

// Address books: 0 the sender book "S", 1 the receiver book "R"; any other
// book its decimal text, which the server never receives.
QString addressBookCode(int type);

// Service-point searches: kinds 1 to 5 and services 1 to 3 as their decimal
// text; the last value of each range (kind 6, service 4) asks for all: "".
QString storeKindCode(int storeType);
QString storeServiceCode(int serviceType);

// Flags: a default card "1" (else "0"); following a service point "0", stopping "1".
QString cardDefaultCode(bool isDefault);
QString followCode(bool isFollow);

} // namespace TRVServerCodes
