#pragma once

#include "share/MessageComposer.h"

namespace platform {

// This machine sends no SMS: the composer says so, as a phone without a SIM does.
class LocalMessageComposer final : public MessageComposer
{
public:
    bool canSendText() const override { return false; }
    bool present(const QString& body, MessageComposeReceiver* receiver) override
    {
        Q_UNUSED(body);
        Q_UNUSED(receiver);
        return false;
    }
};

} // namespace platform
