#pragma once

#include "DelegatePointer.h"
#include "share/MessageComposer.h"

#include <QStringList>

namespace platform::fakes {

// An SMS composer the test closes: present() records the body, finish() gives
// the receiver the user's outcome (once).
class FakeMessageComposer final : public MessageComposer
{
public:
    bool canSendText() const override { return m_canSend; }
    bool present(const QString& body, MessageComposeReceiver* receiver) override;

    void setCanSendText(bool canSend) { m_canSend = canSend; }
    bool isPresented() const { return m_presented; }
    const QStringList& presentedBodies() const { return m_bodies; }
    void finish(MessageComposeResult result);

private:
    bool m_canSend = true;
    bool m_presented = false;
    QStringList m_bodies;
    DelegatePointer<MessageComposeReceiver> m_receiver;
};

} // namespace platform::fakes
