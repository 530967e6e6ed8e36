#pragma once
// A plain TCP echo on a free port of 127.0.0.1: one thread per connection
// sends back whatever it reads. The floor that a request answered over the
// network is measured against. It runs until the program ends.
#include <cstdint>

namespace testnet {

// Starts an echo server and returns its port; 0 when it cannot listen.
int32_t StartEchoServer();

}  // namespace testnet
