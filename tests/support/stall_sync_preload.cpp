// Preloaded into the server (LD_PRELOAD) by a test that crashes it inside a
// backup's copy. A file set's backup writes "<target>.part", syncs it and
// renames it over the target; this library makes the sync of a ".part" file
// never return, so that the process sits with the copy complete but not in
// place until the test kills it there. It says so first on stderr, one line,
// for the test to wait for. Every other sync goes on to the C library.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <string_view>

namespace {

// How the name of a file that a copy is still writing ends.
constexpr std::string_view kPartialSuffix = ".part";

// The path that the descriptor was opened by, or empty.
std::string PathOf(int descriptor) {
  const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  char path[PATH_MAX];
  const ssize_t length = readlink(link.c_str(), path, sizeof path);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) return {};
  return std::string(path, static_cast<std::size_t>(length));
}

// Says where the process stopped, in one write so that the line reaches the
// test whole (should it fail, the test's wait for the line fails), then
// waits for the signal that ends the process.
[[noreturn]] void Stall(const std::string& path) {
  const std::string line = "stalled before putting " + path + " in place\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
  for (;;) pause();
}

using SyncFunction = int (*)(int);

// The C library's function of that name, the next one after this library's.
SyncFunction NextSync(const char* name) { return reinterpret_cast<SyncFunction>(dlsym(RTLD_NEXT, name)); }

int SyncUnlessPartial(int descriptor, SyncFunction next) {
  const std::string path = PathOf(descriptor);
  if (path.ends_with(kPartialSuffix)) Stall(path);
  return next(descriptor);
}

}  // namespace

// Both kinds of sync: the copy puts its file in place after whichever it uses.
extern "C" int fsync(int descriptor) {
  static const SyncFunction next = NextSync("fsync");
  return SyncUnlessPartial(descriptor, next);
}

extern "C" int fdatasync(int descriptor) {
  static const SyncFunction next = NextSync("fdatasync");
  return SyncUnlessPartial(descriptor, next);
}
