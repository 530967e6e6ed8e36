// The load benchmark: the server's reads by key and writes under load, each
// beside what this machine allows without the server, measured in the same
// run. Prints, for each figure, the median of the runs of the server's value,
// of its baseline and of their ratio.
//
//   build/tally_load [--runs N] [--seconds S] [--only FIGURE]
//
// Every figure is measured for S seconds (default 2) in each of N runs
// (default 3); the account set is a fresh file in a temporary folder. With
// --only, the server runs only that figure's load (trip, readers, writer,
// writers, elsewhere or receiving; with elsewhere or receiving also the lone
// writer's, against which their ratios are set), beside all the baselines: a
// run to watch under a profiler.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/load/LoadServer.h"
#include "bench/load/RawBaselines.h"

namespace {

constexpr int kCustomers = 10000;
constexpr int kManyReaders = 50;
constexpr int kManyWriters = 10;
constexpr int kIdleClients = 199;

constexpr const char* kFigureKeys[] = {"trip", "readers", "writer", "writers", "elsewhere", "receiving"};

struct Options {
  int runs = 3;
  double seconds = 2;
  std::string only;  // a figure's key, or empty for all of them
  bool Runs(const char* key) const { return only.empty() || only == key; }
};

// One line of the table: the server's figure, its baseline and the ratio
// the targets are stated in, for each run.
struct Figure {
  const char* name;
  const char* unit;
  const char* baselineName;
  const char* target;
  std::vector<double> values, baselines, ratios;
  void Add(double value, double baseline, double ratio) {
    values.push_back(value);
    baselines.push_back(baseline);
    ratios.push_back(ratio);
  }
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--runs") == 0 && hasValue) {
      options.runs = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--seconds") == 0 && hasValue) {
      options.seconds = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--only") == 0 && hasValue) {
      options.only = argv[++i];
    } else {
      return false;
    }
  }
  const bool knownFigure = options.only.empty() || std::find(std::begin(kFigureKeys), std::end(kFigureKeys),
                                                             options.only) != std::end(kFigureKeys);
  return options.runs > 0 && options.seconds > 0 && knownFigure;
}

struct Baselines {
  double echo;       // seconds per round trip
  double pointRead;  // seconds per read
  double commits;    // per second
};

Baselines MeasureBaselines(const load::CLoadServer& server, double seconds) {
  Baselines baselines;
  baselines.echo = load::EchoRoundTripSeconds(load::CLoadServer::ReadFrame(0), seconds);
  baselines.pointRead = load::PointReadSeconds(server.BaselineFile(), server.Rows(), seconds);
  baselines.commits = load::CommitsPerSecond(server.BaselineFile(), seconds);
  return baselines;
}

void PrintTable(const std::vector<Figure>& figures, int runs) {
  std::printf("\nMedians of %d run(s):\n\n", runs);
  std::printf("%-34s %14s  %-28s %12s  %8s  %s\n", "figure", "server", "baseline", "", "ratio", "target");
  for (const Figure& f : figures) {
    if (f.values.empty()) continue;  // not run
    std::printf("%-34s %10.1f %-3s  %-28s %12.1f  %8.2f  %s\n", f.name, Median(f.values), f.unit, f.baselineName,
                Median(f.baselines), Median(f.ratios), f.target);
  }
}

// A folder of this run's files, removed with them when the run ends.
struct WorkFolder {
  WorkFolder() : path(std::filesystem::temp_directory_path() / ("tally_load." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  const std::string path;
};

int Run(const Options& options) {
  const WorkFolder folder;
  std::vector<Figure> figures = {
      {"1 client read by key round trip", "us", "echo + point read (us)", "<= 1.3", {}, {}, {}},
      {"50 clients reads", "/s", "1 / point read (/s)", ">= 0.8", {}, {}, {}},
      {"1 writer writes", "/s", "raw FULL commits (/s)", ">= 0.75", {}, {}, {}},
      {"10 writers writes", "/s", "raw FULL commits (/s)", ">= 2", {}, {}, {}},
      {"1 writer, 199 idle elsewhere", "/s", "1 writer alone (/s)", ">= 0.9", {}, {}, {}},
      {"1 writer, 199 idle receiving", "/s", "1 writer alone (/s)", "-", {}, {}, {}},
  };
  {
    load::CLoadServer server(folder.path, kCustomers);
    const double s = options.seconds;
    for (int run = 1; run <= options.runs; ++run) {
      const Baselines raw = MeasureBaselines(server, s);
      const double ceiling = raw.echo + raw.pointRead;
      std::printf("run %d: echo %.1f us, point read %.2f us, raw commits %.0f/s;", run, raw.echo * 1e6,
                  raw.pointRead * 1e6, raw.commits);
      if (options.Runs("trip")) {
        const double readTrip = 1 / server.ReadsPerSecond(1, s);
        figures[0].Add(readTrip * 1e6, ceiling * 1e6, readTrip / ceiling);
        std::printf(" read trip %.1f us,", readTrip * 1e6);
      }
      if (options.Runs("readers")) {
        const double manyReads = server.ReadsPerSecond(kManyReaders, s);
        figures[1].Add(manyReads, 1 / raw.pointRead, manyReads * raw.pointRead);
        std::printf(" %d readers %.0f/s,", kManyReaders, manyReads);
      }
      // The idle clients' figures are stated against the writer alone.
      const bool idleFigure = options.only == "elsewhere" || options.only == "receiving";
      double oneWriter = 0;
      if (options.Runs("writer") || idleFigure) {
        oneWriter = server.WritesPerSecond(1, 0, s);
        figures[2].Add(oneWriter, raw.commits, oneWriter / raw.commits);
        std::printf(" 1 writer %.0f/s,", oneWriter);
      }
      if (options.Runs("writers")) {
        const double manyWriters = server.WritesPerSecond(kManyWriters, 0, s);
        figures[3].Add(manyWriters, raw.commits, manyWriters / raw.commits);
        std::printf(" %d writers %.0f/s,", kManyWriters, manyWriters);
      }
      if (options.Runs("elsewhere")) {
        const double idleElsewhere =
            server.WritesPerSecond(1, kIdleClients, s, load::CLoadServer::IdleClients::kOtherCompany);
        figures[4].Add(idleElsewhere, oneWriter, idleElsewhere / oneWriter);
        std::printf(" 1 writer + %d idle elsewhere %.0f/s,", kIdleClients, idleElsewhere);
      }
      if (options.Runs("receiving")) {
        const double idleWriter = server.WritesPerSecond(1, kIdleClients, s);
        figures[5].Add(idleWriter, oneWriter, idleWriter / oneWriter);
        std::printf(" receiving %.0f/s", idleWriter);
      }
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  PrintTable(figures, options.runs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: tally_load [--runs N] [--seconds S] [--only FIGURE]\n");
    return 2;
  }
  try {
    return Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tally_load: %s\n", error.what());
    return 1;
  }
}
