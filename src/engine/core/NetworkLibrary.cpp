// The socket and WebSocket libraries' own code, compiled once here rather than in every file that uses them; every
// build defines BOOST_ASIO_SEPARATE_COMPILATION and BOOST_BEAST_SEPARATE_COMPILATION. The client's sockets and the
// stand-in server both link it.
#include <boost/asio/impl/src.hpp>
#include <boost/beast/src.hpp>
