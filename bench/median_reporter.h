// The console report of a benchmark program, shortened to the statistics when
// runs are repeated, and the median time of each benchmark's repetitions, for
// the figures the program prints after its runs.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Iteration)
        nanoseconds_[run.run_name.str()].push_back(run.GetAdjustedRealTime() * 1e9 /
                                                    benchmark::GetTimeUnitMultiplier(run.time_unit));
      if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1) shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  // The median real time of one iteration, in nanoseconds, of the benchmark
  // of this name ("BM_Copy/26"); nullopt when it did not run.
  std::optional<double> medianNanoseconds(const std::string& name) const {
    const auto found = nanoseconds_.find(name);
    if (found == nanoseconds_.end() || found->second.empty()) return std::nullopt;
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> nanoseconds_;
};

// The name under which a benchmark ran with one argument: "BM_Copy/26".
inline std::string runName(const char* benchmark, std::int64_t argument) {
  std::string name(benchmark);
  name += '/';
  name += std::to_string(argument);
  return name;
}

// Runs the program's benchmarks with its default flags ahead of the command
// line's, which override them, and hands the reporter to `summarise`.
template <typename Summary>
int runWithDefaults(int argc, char** argv, std::vector<std::string> defaults, Summary summarise) {
  std::vector<char*> args{argv[0]};
  for (std::string& flag : defaults) args.push_back(flag.data());
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summarise(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
