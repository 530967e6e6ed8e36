#pragma once
// Structures of many small blocks that a command is done with (the values of
// a large batch of saves, the rows of a walk), destroyed on a thread of their
// own: freeing tens of thousands of blocks costs the thread that serves the
// clients milliseconds for which nothing waits. Whatever is handed over must
// own all it holds and refer to nothing that it frees or touches when it is
// destroyed; the thread destroys the structures in the order handed, and the
// program's end waits until it has destroyed them all.
#include <cstddef>
#include <memory>
#include <utility>

class CDisposable {
 public:
  virtual ~CDisposable() = default;
};

void DisposeAlongside(std::unique_ptr<CDisposable> disposed);

// The value moved into a holder that the thread destroys.
template <class T>
void DisposeAlongside(T&& value) {
  struct Held : CDisposable {
    explicit Held(T&& moved) : value(std::move(moved)) {}
    T value;
  };
  DisposeAlongside(std::unique_ptr<CDisposable>(new Held(std::forward<T>(value))));
}

// The most blocks (rows) of a structure that its owner frees on the spot.
inline constexpr std::size_t kMostBlocksFreedHere = 512;

// Hands value to the thread where it holds more than kMostBlocksFreedHere
// blocks; otherwise leaves it to its owner, who frees it on the spot.
template <class T>
void DisposeAlongsideIfLarge(T&& value, std::size_t blocks) {
  if (blocks > kMostBlocksFreedHere) DisposeAlongside(std::forward<T>(value));
}
