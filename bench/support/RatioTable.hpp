#pragma once

#include <string>

namespace bench {

// A ratio the program reports after its benchmarks: the time of `subject`
// over the time of `floor` at each size both ran with (benchmark names
// "<subject>/<size>" and "<floor>/<size>"), against the goal.
void reportRatio(std::string subject, std::string floor, double goal);
// The growth of `subject`'s time from one size to another over the growth of
// `floor`'s over the same sizes, against the goal; both growths are printed beside it.
void reportGrowth(std::string subject, std::string floor, long from, long to, double goal);

// The time of `subject` at each size it ran with over a time measured once
// elsewhere (`referenceTime`, in the subject's time unit), named `reference`,
// against the goal.
void reportAgainstReference(std::string subject, std::string reference, double referenceTime, double goal);

// The items per second that `subject` processed at each size it ran with
// (from its SetItemsProcessed), against a goal that it must reach or pass.
void reportRate(std::string subject, double goal);

// A figure measured outside the benchmarks (a memory peak, say), printed with the table.
void reportMeasured(std::string what, std::string size, double value, double goal);

// Runs the benchmarks selected on the command line, then prints the table of
// the ratios whose benchmarks ran. Answers the exit status.
int runWithRatioTable(int argc, char** argv);

}  // namespace bench
