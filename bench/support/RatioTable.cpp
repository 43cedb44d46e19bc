/*
 * Keeps the goals a benchmark program registers, runs its benchmarks and prints a line per goal
 * with the measured figure and whether it was met. The report functions only append to shared
 * lists; names are matched with results after the runs, so a goal may be registered before its
 * benchmark has run. It must be registered before runWithRatioTable, which prints the table
 * itself. A goal whose benchmark left no usable result is passed over without a line, and a missed
 * goal does not change the exit status.
 */
#include "bench/support/RatioTable.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace bench {
namespace {

struct Ratio {
  std::string subject;
  std::string floor;
  double goal;
};

// Compares how the times of subject and floor scale from size `from` to size `to`, not the times
// themselves.
struct Growth {
  std::string subject;
  std::string floor;
  long from;
  long to;
  double goal;
};

// referenceTime is a fixed figure and must be in the time unit the subject's benchmark reports in.
struct AgainstReference {
  std::string subject;
  std::string reference;
  double referenceTime;
  double goal;
};

// A function-local static is built on first use, so goals can be registered even during static
// initialisation. The other lists work the same way.
std::vector<AgainstReference>& againstReferences() {
  static std::vector<AgainstReference> all;
  return all;
}

struct Rate {
  std::string subject;
  double goal;
};

// The value is final when registered; size is only a label and is not matched with any run.
struct Measured {
  std::string what;
  std::string size;
  double value;
  double goal;
};

std::vector<Measured>& measured() {
  static std::vector<Measured> all;
  return all;
}

std::vector<Rate>& rates() {
  static std::vector<Rate> all;
  return all;
}

std::vector<Ratio>& ratios() {
  static std::vector<Ratio> all;
  return all;
}

std::vector<Growth>& growths() {
  static std::vector<Growth> all;
  return all;
}

// Remembers the real time per iteration of every run, by name and size, and
// also reports to the console as usual.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Aggregates such as a mean over repetitions must stay out: "X/1080/real_time_mean" would
      // pass the size check below and overwrite the measured time.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      const auto slash = name.find('/');
      // Ratios pair runs named "<name>/<size>", with or without the library's
      // suffixes after it ("/min_time:2.000", "/real_time"); others have no size.
      const auto sizeEnd = slash == std::string::npos ? slash : name.find('/', slash + 1);
      // "SaveGame/1000/real_time" has its slashes at 8 and 13, giving "1000". Without a second
      // slash sizeEnd is npos, and substr clamps the huge length to the rest of the name.
      const std::string size = slash == std::string::npos ? std::string() : name.substr(slash + 1, sizeEnd - slash - 1);
      // The empty check comes first because all_of holds for an empty string, on which std::stol
      // would throw.
      if (size.empty() || !std::all_of(size.begin(), size.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        continue;
      const std::pair<std::string, long> key{name.substr(0, slash), std::stol(size)};
      // The time is in the unit chosen for that benchmark, so both sides of a ratio must use the
      // same one. A repeated run replaces the earlier value.
      times_[key] = run.GetAdjustedRealTime();
      // The counter exists only for benchmarks that set their items processed; others get no rate.
      if (const auto items = run.counters.find("items_per_second"); items != run.counters.end())
        rates_[key] = items->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Null when no such run was recorded; the pointer refers into the map and lives as long as the
  // reporter.
  const double* time(const std::string& benchmarkName, long size) const {
    const auto found = times_.find({benchmarkName, size});
    return found == times_.end() ? nullptr : &found->second;
  }

  const double* rate(const std::string& benchmarkName, long size) const {
    const auto found = rates_.find({benchmarkName, size});
    return found == rates_.end() ? nullptr : &found->second;
  }

  // How many times longer `benchmarkName` took at size `to` than at `from`.
  std::optional<double> growth(const std::string& benchmarkName, long from, long to) const {
    const double* first = time(benchmarkName, from);
    const double* last = time(benchmarkName, to);
    if (first == nullptr || last == nullptr || *first <= 0) return std::nullopt;
    return *last / *first;
  }

  // Sizes come out ascending, as the map orders its keys by name and then size.
  std::vector<long> sizesOf(const std::string& benchmarkName) const {
    std::vector<long> sizes;
    for (const auto& [key, seconds] : times_) {
      if (key.first == benchmarkName) sizes.push_back(key.second);
    }
    return sizes;
  }

 private:
  std::map<std::pair<std::string, long>, double> times_;
  std::map<std::pair<std::string, long>, double> rates_;
};

// The table goes to standard output and, when BENCH_SUMMARY names a file, is
// appended there too, so that several programs make one summary.
// A ratio is met at or below its goal, a rate at or above it.
enum class Better { Lower, Higher };

void printLine(const std::string& what, const std::string& size, double value, double goal,
               Better better = Better::Lower, const std::string& note = {}) {
  // The unrounded value is compared, so 1.304 against a goal of 1.3 prints as 1.30 and is still
  // not met.
  const bool met = better == Better::Lower ? value <= goal : value >= goal;
  const char* unit = better == Better::Lower ? "x" : "/s";
  char line[240];
  std::snprintf(line, sizeof line, "%-44s %9s %8.2f%s %7.2f%s  %-7s %s\n", what.c_str(), size.c_str(), value,
                unit, goal, unit, met ? "met" : "NOT MET", note.c_str());
  std::fputs(line, stdout);
  if (const char* summary = std::getenv("BENCH_SUMMARY"); summary != nullptr && *summary != '\0') {
    // Appending keeps the lines of earlier programs; if the file cannot be opened, the line still
    // stands on standard output.
    if (std::FILE* file = std::fopen(summary, "a")) {
      std::fputs(line, file);
      std::fclose(file);
    }
  }
}

void printTable(const CollectingReporter& reporter) {
  // The heading is not copied to the summary file, which receives result lines only.
  std::printf("\n%-44s %9s %9s %8s\n", "ratio", "size", "measured", "goal");
  for (const Ratio& ratio : ratios()) {
    for (long size : reporter.sizesOf(ratio.subject)) {
      const double* subject = reporter.time(ratio.subject, size);
      const double* floor = reporter.time(ratio.floor, size);
      if (subject != nullptr && floor != nullptr && *floor > 0)
        printLine(ratio.subject + " / " + ratio.floor, std::to_string(size), *subject / *floor, ratio.goal);
    }
  }
  for (const Growth& growth : growths()) {
    // If the subject goes from 20 to 210 ms (10.5x) and the floor from 10 to 100 ms (10x), the
    // figure is 1.05, which meets a goal of 1.1.
    const std::optional<double> subject = reporter.growth(growth.subject, growth.from, growth.to);
    const std::optional<double> floor = reporter.growth(growth.floor, growth.from, growth.to);
    if (!subject || !floor || *floor <= 0) continue;
    char note[120];
    std::snprintf(note, sizeof note, "(%s %.2fx, %s %.2fx)", growth.subject.c_str(), *subject,
                  growth.floor.c_str(), *floor);
    printLine(growth.subject + " growth / " + growth.floor + " growth",
              std::to_string(growth.from) + "->" + std::to_string(growth.to), *subject / *floor, growth.goal,
              Better::Lower, note);
  }
  for (const AgainstReference& against : againstReferences()) {
    for (long size : reporter.sizesOf(against.subject)) {
      // A frame of 18 ms against a reference of 216 ms gives 0.083, within a goal of 0.1.
      if (const double* subject = reporter.time(against.subject, size))
        printLine(against.subject + " / " + against.reference, std::to_string(size), *subject / against.referenceTime,
                  against.goal);
    }
  }
  for (const Rate& rate : rates()) {
    for (long size : reporter.sizesOf(rate.subject)) {
      if (const double* perSecond = reporter.rate(rate.subject, size))
        printLine(rate.subject + " per second", std::to_string(size), *perSecond, rate.goal, Better::Higher);
    }
  }
  // These print even when a filter kept every benchmark from running.
  for (const Measured& figure : measured()) printLine(figure.what, figure.size, figure.value, figure.goal);
}

}  // namespace

void reportRatio(std::string subject, std::string floor, double goal) {
  ratios().push_back({std::move(subject), std::move(floor), goal});
}

void reportAgainstReference(std::string subject, std::string reference, double referenceTime, double goal) {
  againstReferences().push_back({std::move(subject), std::move(reference), referenceTime, goal});
}

void reportRate(std::string subject, double goal) { rates().push_back({std::move(subject), goal}); }

void reportMeasured(std::string what, std::string size, double value, double goal) {
  measured().push_back({std::move(what), std::move(size), value, goal});
}

void reportGrowth(std::string subject, std::string floor, long from, long to, double goal) {
  growths().push_back({std::move(subject), std::move(floor), from, to, goal});
}

int runWithRatioTable(int argc, char** argv) {
  // Initialize removes the library's own flags from argv, so whatever remains is unknown and ends
  // the program with 1 before anything runs.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  printTable(reporter);
  return 0;
}

}  // namespace bench
