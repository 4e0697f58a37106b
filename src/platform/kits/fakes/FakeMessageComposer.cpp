/*
 * Records message bodies and holds the receiver from present() until finish() reports the outcome.
 */
#include "fakes/FakeMessageComposer.h"

namespace platform::fakes {

bool FakeMessageComposer::present(const QString& body, MessageComposeReceiver* receiver)
{
    if (!m_canSend)
        return false;
    m_bodies.append(body);
    m_receiver = receiver;
    m_presented = true;
    return true;
}

void FakeMessageComposer::finish(MessageComposeResult result)
{
    if (!m_presented)
        return;
    // Cleared before the receiver is called, so a finish() from inside that call returns at once
    // and reports nothing twice.
    m_presented = false;
    if (MessageComposeReceiver* receiver = m_receiver.get())
        receiver->messageComposeFinished(result);
    m_receiver = nullptr;
}

} // namespace platform::fakes
