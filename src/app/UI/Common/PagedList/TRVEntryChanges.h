#pragma once

#include "DataController/Common/TRVAnswerTickets.h"

#include <QObject>
#include <QPointer>

#include <functional>

class TRVOutputUIData;

// What a list of entries (an address book, the cards) makes of the answers
// that change entries. Every listener hears every save, so a list applies at
// once only the saves of the forms it opened, which hand it the ticket of each
// save they send. A change another screen made (the order form's address,
// another book's deletion) does not move a list that may be waiting for a
// page: the list reads its first page again when it next appears.
class TRVEntryChanges
{
public:
    enum class Heard {
        Nothing,          // a failure, or an answer to nothing that changed
        OwnFormSaved,     // a form this list opened saved its entry: reload now
        ChangedElsewhere, // another screen changed an entry: reload on appearing
    };

    // What a form the list opens is given: it hands over the ticket of each
    // save it sends. A list that went away is told nothing.
    template <class List>
    static std::function<void(TRVAnswerTicket)> formSaves(List* list, TRVEntryChanges List::*changes)
    {
        return [owner = QPointer<List>(list), changes](TRVAnswerTicket ticket) {
            if (owner)
                (owner.data()->*changes).formSent(ticket);
        };
    }
    void formSent(TRVAnswerTicket ticket) { m_formSaves.hold(ticket); }

    // A save or deletion answer the list did not itself ask for.
    Heard hear(const TRVOutputUIData* answer);
    // As the list appears: true when an entry changed elsewhere since the
    // list last read its first page.
    bool changedElsewhere() const { return m_changedElsewhere; }
    // The list reads its first page again: what changed elsewhere will show.
    void reloading() { m_changedElsewhere = false; }

private:
    TRVAnswerTickets m_formSaves;
    bool m_changedElsewhere = false;
};
