#pragma once
// What this machine allows without the server, measured in the same run as
// the server's figures: a loopback TCP echo of a request's frame, a prepared
// SQLite point read by key, and a SQLite one-row commit with the server's
// journal and sync settings (WAL, synchronous FULL).
#include <string>

namespace load {

// Seconds per echo round trip of the frame.
double EchoRoundTripSeconds(const std::string& frame, double seconds);
// Seconds per point read of one of the file's customers "C0".."C<rows-1>".
double PointReadSeconds(const std::string& file, int rows, double seconds);
// One-row insert commits per second on the file.
double CommitsPerSecond(const std::string& file, double seconds);

}  // namespace load
