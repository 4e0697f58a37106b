#pragma once

#include <QString>
#include <QVariantMap>

class TRVOutputUIData;
namespace reply_shapes {
struct Mutation;
}

// What a result record claims beyond texts, keyed by the reply path it is
// read from: "result.results#" the number of entries of that list of
// dictionaries ("#text" a list of texts, "#{}" a list that may also come as
// one dictionary), "result.pointVal" a figure. An invalid value is "none".
// Texts need no
// facts: the reply's text-value rule already gives none for a list or an
// object, and a number or a text is what the reply held.
namespace wrong_shape {

using Facts = QVariantMap;

Facts factsOf(const TRVOutputUIData* record);

// The rows of the first-page caches the lists show before their answers come
// (waybills, messages, orders, address books), for comparing.
QStringList cachedFirstPages();

// Why the facts of a success record, handed the reply of `mutation`, claim
// what that reply did not hold; empty when they claim nothing of the kind.
// `real` are the facts of the record of the real reply.
QString inventedFact(const Facts& real, const Facts& facts, const reply_shapes::Mutation& mutation);

} // namespace wrong_shape
