#pragma once

#include "http/HttpMessage.h"

namespace devserver {

// What a connection does with one request.
struct Outcome
{
    enum class Action {
        Reply,         // write the response
        Close,         // write nothing, close
        HalfThenClose, // write the head and half of the body, close
    };

    Action action = Action::Reply;
    HttpResponse response;
    int delayMs = 0;          // hold the outcome this long first
    bool closeAfter = false;  // close even where the client asked to keep the connection
    bool held = false;        // hold the outcome until the test releases it
};

} // namespace devserver
