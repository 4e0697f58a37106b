#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace platform {
class Error;
}
class TRVOutputNetData;
class TRVOutputUIData;

// Stateless base of the domain data controllers, which turn one server answer
// into the result record a screen receives; one is made per answer.
class TRVDataController
{
public:
    TRVDataController() = default;
    virtual ~TRVDataController() = default;

    // The text a screen shows for an answer: the current region's text for
    // "网络异常" when the exchange failed (an error whose code is not 0), else the
    // server's message when it has one, else "".
    static QString messageDescriptionWithError(const platform::Error& error,
                                               const std::optional<QString>& serverMessage);
    // "网络异常" in the current region's string table.
    static QString networkErrorText();
    // A text of the current region's string table, by its simplified-Chinese key.
    static QString localizedText(const QString& key);

    // A record that is no success and carries no message gets the network-error
    // text: a failed or unreadable answer is never shown as an empty text.
    static void ensureFailureMessage(TRVOutputUIData& record);
    // failUnreadableSuccess when `reply` is misshapen (TRVOutputNetData::isMisshapen).
    // fillCommonFields does it; a converter that reads lists or figures after
    // it calls this once more at its end.
    static void failMisshapenSuccess(TRVOutputUIData& record, const TRVOutputNetData& reply);
    // Whether a list answer replaces the cached first page of its kind: page
    // "1" of a success asked for the member stored now. A failure leaves the
    // cache, and so what the list shows before its next answer, as it was; an
    // answer asked for a member gone since goes into no member's cache.
    static bool replacesCachedFirstPage(const TRVOutputUIData& page, const std::optional<QString>& pageNumber);

    // The string table of a region type: "Mainland" (0), "HMT" (1), "Overseas"
    // (2); none for any other value.
    static std::optional<QString> regionLocalTableForRegionType(int regionType);

protected:
    // The first steps of every converter that reads an answer's fields: the
    // record's status and error code from the reply, its message from the
    // exchange's error and the reply's message; a failure that carries no
    // message gets the network-error text. A reply whose "result" is no
    // dictionary, or one already found misshapen, fails here (failMisshapenSuccess).
    static void fillCommonFields(TRVOutputUIData& record, const TRVOutputNetData& reply,
                                 const platform::Error& error);
    // An answer that says success but whose content is missing or cannot be
    // read is turned into a failure: status "0" with the server's message, or
    // the network-error text when the server sent none. A screen then never
    // shows, measures or divides what is not there. The failure is the
    // reader's, not the server's: the error code goes, so that a stray "001"
    // on a success can never pass for an expired login.
    static void failUnreadableSuccess(TRVOutputUIData& record);

    // A list of booking days (pick-up, delivery or sending times): the common
    // fields, and for each entry of the reply's "bookTimeList" a day with its
    // date and times.
    template <class List, class Day, class Reply>
    static List bookTimeList(const QVariantMap& dictionary, const platform::Error& error)
    {
        const Reply reply(dictionary);
        List list;
        fillCommonFields(list, reply, error);
        QList<Day> days;
        for (const auto& entry : entriesOf(reply.bookTimeList())) {
            Day day;
            day.setDate(entry.date());
            day.setTimeList(entry.timeList());
            days.append(day);
        }
        list.setBookTimeList(days);
        failMisshapenSuccess(list, reply);
        return list;
    }

    // A record of the common fields only, for answers that carry nothing else:
    // their "result" is not read, so its shape does not matter.
    static TRVOutputUIData commonOutput(const QVariantMap& dictionary, const platform::Error& error);

private:
    template <class Entry> static QList<Entry> entriesOf(const QList<Entry>& entries) { return entries; }
    template <class Entry> static QList<Entry> entriesOf(const std::optional<QList<Entry>>& entries)
    {
        return entries.value_or(QList<Entry>());
    }
    // Status, error code and message, and the network-error text for a failure without a message.
    static void fillEnvelopeFields(TRVOutputUIData& record, const TRVOutputNetData& reply,
                                   const platform::Error& error);
};
