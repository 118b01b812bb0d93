// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/results_report.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace ombrel::bench {
namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : "%.1f", value);
  return text;
}

// Two decimals and an "x" suffix, so 1.076 prints as "1.08x".
std::string Ratio(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", value);
  return text;
}

// Gives the three load averages and the core count, or "unknown" when the load could not be read.
std::string Load(const std::optional<MachineLoad>& load) {
  if (!load) return "unknown";
  char text[96];
  std::snprintf(text, sizeof text, "%.2f %.2f %.2f on %u cores", load->average[0], load->average[1],
                load->average[2], load->cores);
  return text;
}

// A missing load becomes JSON null, so the key is still written.
nlohmann::json LoadJson(const std::optional<MachineLoad>& load) {
  if (!load) return nullptr;
  return {{"average1", load->average[0]},
          {"average5", load->average[1]},
          {"average15", load->average[2]},
          {"cores", load->cores}};
}

// The medians, ratio, excess, target and verdict all come from Figure's own methods. The raw tool
// and floor samples are written as well, so the figures can be recomputed from the file.
nlohmann::json FigureJson(const Figure& figure) {
  return {{"name", figure.name},           {"unit", figure.unit},
          {"floorName", figure.floorName}, {"tool", figure.ToolMedian()},
          {"floor", figure.FloorMedian()}, {"ratio", figure.Ratio()},
          {"excess", figure.Excess()},     {"target", figure.Target()},
          {"met", figure.Met()},           {"toolSamples", figure.tool},
          {"floorSamples", figure.floor},  {"note", figure.note}};
}

}  // namespace

// Writes a Markdown table with one row per figure, in collection order. A missed target prints
// "NO" in capitals, while a met one prints "yes".
void PrintResults(const BenchResults& results, std::ostream& out) {
  out << "\n| figure | unit | tool | floor | floor is | ratio | excess | target | met |\n"
      << "|---|---|---:|---:|---|---:|---:|---|---|\n";
  for (const Figure& figure : results.figures) {
    out << "| " << figure.name << " | " << figure.unit << " | " << Number(figure.ToolMedian())
        << " | " << Number(figure.FloorMedian()) << " | " << figure.floorName << " | "
        << Ratio(figure.Ratio()) << " | " << Number(figure.Excess()) << " | " << figure.Target()
        << " | " << (figure.Met() ? "yes" : "NO") << " |\n";
  }
  // Blank lines around the notes, so that the output reads as Markdown.
  bool notesStarted = false;
  // A second pass over the figures for the notes. The blank line before them is written once,
  // before the first note only, and nothing at all is written when no figure has a note.
  for (const Figure& figure : results.figures) {
    if (figure.note.empty()) continue;
    if (!notesStarted) out << "\n";
    notesStarted = true;
    out << "- " << figure.name << ": " << figure.note << "\n";
  }
  // The codec table appears only when codec results were read.
  if (!results.codec.empty()) {
    out << "\n| codec benchmark (median) | ns |\n|---|---:|\n";
    for (const CodecResult& codec : results.codec) {
      out << "| " << codec.name << " | " << Number(codec.nanoseconds) << " |\n";
    }
  }
  // The footer gives the run counts and both load readings, so a table can be judged against how
  // it was taken.
  out << "\nmedians of " << results.startupRuns << " start-up runs, " << results.runs
      << " transfer and stall runs, " << results.idleRuns << " idle runs of " << results.idleSeconds
      << " s; load average at start " << Load(results.loadAtStart) << ", at end "
      << Load(results.loadAtEnd) << "\n";
}

// The figures and codec arrays start empty, so both keys are always present even when there are no
// entries.
bool WriteResultsJson(const BenchResults& results, const std::string& path) {
  nlohmann::json document{{"startupRuns", results.startupRuns},
                          {"runs", results.runs},
                          {"idleRuns", results.idleRuns},
                          {"idleSeconds", results.idleSeconds},
                          {"loadAtStart", LoadJson(results.loadAtStart)},
                          {"loadAtEnd", LoadJson(results.loadAtEnd)},
                          {"figures", nlohmann::json::array()},
                          {"codec", nlohmann::json::array()}};
  for (const Figure& figure : results.figures) document["figures"].push_back(FigureJson(figure));
  for (const CodecResult& codec : results.codec) {
    document["codec"].push_back({{"name", codec.name}, {"nanoseconds", codec.nanoseconds}});
  }
  std::ofstream file(path);
  file << document.dump(2) << "\n";
  // The result reflects the stream state after the write: false when the file could not be opened
  // or written.
  return static_cast<bool>(file);
}

}  // namespace ombrel::bench
