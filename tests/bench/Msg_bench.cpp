// Speed of the message layer: the frame cipher over a full frame body, and
// writing and reading a message text of 100 fields.
#include <benchmark/benchmark.h>

#include <vector>

#include "msg/MsgHeader.h"
#include "msg/TextHelpers.h"
#include "net/DesCipher.h"

namespace {

const unsigned char kKey[8] = {'4', '7', 'Q', 'W', 'B', '9', '0', '8'};

void BM_EncipherFrameBody(benchmark::State& state) {
  // Both buffers are allocated before the loop, so the timing covers the cipher calls and not the
  // allocation.
  std::vector<unsigned char> body(20000, 'x'), out(20000);
  for (auto _ : state) {
    // The last argument counts DES blocks of 8 bytes: 2500 * 8 = 20000, the size of both buffers.
    // Change these numbers together, along with the byte count reported below.
    DesEncryptBlocks(kKey, body.data(), out.data(), 2500);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_EncipherFrameBody);

void BM_DecipherFrameBody(benchmark::State& state) {
  std::vector<unsigned char> body(20000, 'x'), out(20000);
  for (auto _ : state) {
    // The input is not real ciphertext; DES maps any 8-byte block to some block, and the result is
    // not checked.
    DesDecryptBlocks(kKey, body.data(), out.data(), 2500);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_DecipherFrameBody);

// 16 header fields and a body of 84 fields: 100 fields in all.
CMsgPacket HundredFieldPacket() {
  CMsgPacket packet;
  packet.msgtype = "WT2";
  packet.msgcode = "R2";
  packet.logtime = "20241217-10:00:00";
  for (int i = 0; i < 84; ++i) {
    // Every third field, 28 of the 84, is a number: i = 3 formats 3.75, while i = 4 gives
    // "field4".
    packet.socketmsg += (i % 3 == 0) ? FormatFixed(i * 1.25, 8) : "field" + std::to_string(i);
    packet.socketmsg.push_back(kFieldEnd);
  }
  return packet;
}

void BM_FormatMessageText(benchmark::State& state) {
  CMsgPacket packet = HundredFieldPacket();
  std::string text;
  for (auto _ : state) {
    packet.ToText(text);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatMessageText);

void BM_ParseMessageText(benchmark::State& state) {
  std::string text = HundredFieldPacket().ToText();
  for (auto _ : state) {
    CMsgPacket packet;
    packet.FromText(text);
    // The loop below consumes the string it cuts, so it works on a copy, whose cost is timed too.
    std::string body = packet.socketmsg;
    double sum = 0;
    while (!body.empty()) sum += ParseDouble(CutToken(body, std::string_view(&kFieldEnd, 1)));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ParseMessageText);

}  // namespace
