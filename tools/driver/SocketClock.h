#pragma once

namespace velkars {

namespace standin {
class Server;
}

// Holds a manual clock while a socket is awaited, unless the server, if there is one, means never to answer, and while
// a message is on its way between it and this process. What arrives later is handed over only after the next call.
void HoldClockForSockets(const standin::Server* server);

}  // namespace velkars
