#pragma once

#include "http/HttpMessage.h"

namespace devserver {

class DevServer;

// The test hooks under /_debug/ for clients that run the server as a program:
//   GET    /_debug/requests[?method=M]  decoded requests, oldest first
//   DELETE /_debug/requests             forget requests and refusals
//   GET    /_debug/rejections           refused requests with their reasons
//   GET    /_debug/fault                faults in force, {"method": "fault"}
//   POST   /_debug/fault                body: lines "method=fault", all or none applied
//   DELETE /_debug/fault                clear every fault
HttpResponse debugResponse(DevServer& server, const HttpRequest& request);

} // namespace devserver
