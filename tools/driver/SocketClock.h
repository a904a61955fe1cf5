#pragma once

namespace velkars {

namespace standin {
class Server;
}

// Holds a manual clock while a socket is awaited, unless the server, if there is one, means never to answer.
void HoldClockForSockets(const standin::Server* server);

}  // namespace velkars
