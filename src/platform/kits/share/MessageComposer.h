#pragma once

#include <QString>

namespace platform {

enum class MessageComposeResult
{
    Cancelled,
    Sent,
    Failed
};

class MessageComposeReceiver
{
public:
    virtual ~MessageComposeReceiver() = default;
    virtual void messageComposeFinished(MessageComposeResult result) { Q_UNUSED(result); }
};

// The system's SMS composer: the user sees the body, edits it and sends or cancels.
class MessageComposer
{
public:
    virtual ~MessageComposer() = default;

    virtual bool canSendText() const = 0;
    // Shows the composer with the body; false (and nothing shown) when this device cannot send.
    // The receiver hears the outcome once.
    virtual bool present(const QString& body, MessageComposeReceiver* receiver) = 0;
};

} // namespace platform
