// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak/soak_walk.h"

#include <deque>
#include <random>
#include <sstream>

#include "application/application.h"
#include "main_window/main_dialog.h"
#include "soak/device_happenings.h"
#include "soak/fault_injector.h"
#include "soak/soak_bench.h"
#include "soak/soak_invariants.h"
#include "soak/user_actions.h"

namespace ombrel::testing {
namespace {

// Enough history to replay a failure in a focused test.
constexpr std::size_t kStepsKeptForAFailure = 60;

// Calm stretches let the countdowns run out and the transfers finish.
constexpr int kShortestCalm = 20;
// Each calm stretch draws its length uniformly from kShortestCalm to kLongestCalm, and TakeStep
// only ticks while it lasts: a draw of 20 gives the starting tick plus 20 more, so 21 ticks with
// no action between them.
constexpr int kLongestCalm = 150;

// Every step source shares random_, so one seed fixes the whole sequence; actions_, faults_ and
// happenings_ are built from bench_ and random_, which must therefore stay declared above them.
class SoakWalk {
 public:
  explicit SoakWalk(const SoakSettings& settings) : settings_(settings), random_(settings.seed) {}

  SoakResult Run();

 private:
  // One step: what happened, and which record fields the user edited.
  struct Step {
    std::string description;
    FieldSet edited;
    // Ticks are merged in the step log, get no state line and are handed to CheckInvariants as
    // such.
    bool tick = false;
  };
  Step TakeStep();
  void Tick(Step& step);
  void EndRun(bool deviceWasAttached);
  // Runs of ticks are kept as one line.
  void Remember(std::string line);
  void Fail(const std::vector<std::string>& broken);

  SoakSettings settings_;
  std::mt19937_64 random_;
  SoakBench bench_;
  UserActions actions_{bench_, random_};
  FaultInjector faults_{bench_, random_};
  DeviceHappenings happenings_{bench_, random_};
  SoakCounts counts_;
  // Ticks still owed to the current calm stretch; while this is positive, TakeStep ticks without
  // rolling.
  int calmTicksLeft_ = 0;
  std::deque<std::string> recentSteps_;
  // How many ticks the last line of recentSteps_ stands for; 0 when that line is not a tick.
  int ticksInLastLine_ = 0;
  // Empty until the first failure; once set, it ends Run's loop and is never overwritten.
  std::string failure_;
};

// Only ticks count toward settings_.ticks, so steps outnumber ticks; the loop also stops at the
// first failure.
SoakResult SoakWalk::Run() {
  const auto started = std::chrono::steady_clock::now();
  bench_.StartSession();
  counts_.runs = 1;
  while (counts_.ticks < settings_.ticks && failure_.empty()) {
    // Taken before the step so the invariants can compare it with the state after it.
    const BeforeStep before = TakeBeforeStep(bench_);
    // Read before the step and handed to EndRun if this step ends the main dialog.
    const bool deviceWasAttached = bench_.main().deviceHandle != nullptr &&
                                   bench_.virtualLibrary.IsOpened(bench_.main().deviceHandle);
    Step step = TakeStep();
    ++counts_.steps;
    // Taken on every step, the run-ending one included, so the next step's traffic starts empty.
    const StepTraffic traffic = bench_.recorder.TakeStepTraffic();
    // The state after each action, for the report of a failure; ticks only count.
    Remember(step.tick || !bench_.sessionRunning() || bench_.mainDialogEnded()
                 ? step.description
                 : step.description + " | " + DescribeState(bench_));
    counts_.messageBoxes += bench_.windows().messageBoxes().size();
    bench_.windows().ClearMessageBoxes();
    // A step that ends the main dialog is judged by the run-end checks instead of the per-step
    // invariants, and the walk goes on in a fresh session.
    if (bench_.mainDialogEnded()) {
      EndRun(deviceWasAttached);
      continue;
    }
    Fail(CheckInvariants(bench_, {before, traffic, step.edited, step.tick}));
  }
  SoakResult result{settings_,
                    counts_,
                    bench_.recorder.totals(),
                    bench_.timer.longest(),
                    std::chrono::steady_clock::now() - started,
                    failure_};
  // TakeStep never counts plugs or unplugs itself, so they come from happenings_.
  result.counts.plugs = happenings_.plugs();
  result.counts.unplugs = happenings_.unplugs();
  return result;
}

// A roll from 0 to 999 picks the step: 0–419 a tick (42%), 420–469 a tick that starts a calm
// stretch (5%), 470–859 a user action (39%), 860–874 a service command (1.5%), 875–944 a fault
// (7%), 945–974 a plug or unplug (3%), and the rest another happening (2.5%).
SoakWalk::Step SoakWalk::TakeStep() {
  Step step;
  if (calmTicksLeft_ > 0) {
    --calmTicksLeft_;
    Tick(step);
    return step;
  }
  const int roll = std::uniform_int_distribution<int>(0, 999)(random_);
  if (roll < 420) {
    Tick(step);
  } else if (roll < 470) {
    calmTicksLeft_ = std::uniform_int_distribution<int>(kShortestCalm, kLongestCalm)(random_);
    Tick(step);
  } else if (roll < 860) {
    ActionOutcome outcome = actions_.Next();
    ++counts_.userActions;
    if (outcome.reached) ++counts_.actionsTaken;
    // A refused action counts as a user action but not as taken, and its log line says so.
    step.description = outcome.description + (outcome.reached ? "" : " (refused)");
    step.edited = outcome.edited;
  } else if (roll < 875) {
    ActionOutcome outcome = actions_.ServiceCommand();
    ++counts_.serviceCommands;
    step.description = outcome.description;
  } else if (roll < 945) {
    ++counts_.faults;
    step.description = faults_.Next();
  } else if (roll < 975) {
    step.description = happenings_.PlugOrUnplug();
  } else {
    ++counts_.happenings;
    step.description = happenings_.Next();
  }
  return step;
}

void SoakWalk::Tick(Step& step) {
  step.tick = true;
  step.description = "tick";
  bench_.Tick();
  ++counts_.ticks;
  if (bench_.sessionRunning() && !bench_.mainDialogEnded()) {
    if (bench_.main().connected != 0) ++counts_.ticksConnected;
    if (HardwareTestRuns(bench_)) ++counts_.ticksWithTestRunning;
    if (bench_.WindowOf(bench_.app().parametersDialog)) ++counts_.ticksWithParametersOpen;
    if (bench_.WindowOf(bench_.app().patientDialog)) ++counts_.ticksWithPatientOpen;
  }
}

// Checks the run's end first, then closes and counts any handle still held, then swaps in a new
// session, so the next step acts on a fresh main dialog.
void SoakWalk::EndRun(bool deviceWasAttached) {
  Fail(CheckRunEnded(bench_, deviceWasAttached));
  // A gone device's handle is not closed at the end (it no longer reports
  // open); the process's exit releases it, as the bench does here.
  if (bench_.main().deviceHandle != nullptr) {
    ++counts_.handlesLeftAtExit;
    bench_.virtualLibrary.Close(bench_.main().deviceHandle);
  }
  bench_.DropSession();
  bench_.StartSession();
  ++counts_.runs;
  Remember("--- the main dialog ended; a new run starts");
}

// Consecutive "tick" lines share one entry, rewritten with the latest step number: ticks at steps
// 5, 6 and 7 leave "#5 tick", then "#6 tick x2", then "#7 tick x3". Any other line starts a new
// entry and resets the count.
void SoakWalk::Remember(std::string line) {
  if (line == "tick" && ticksInLastLine_ > 0) {
    ++ticksInLastLine_;
    recentSteps_.back() =
        "#" + std::to_string(counts_.steps) + " tick x" + std::to_string(ticksInLastLine_);
    return;
  }
  ticksInLastLine_ = line == "tick" ? 1 : 0;
  recentSteps_.push_back("#" + std::to_string(counts_.steps) + " " + std::move(line));
  if (recentSteps_.size() > kStepsKeptForAFailure) recentSteps_.pop_front();
}

// Only the first broken set is kept; calls with nothing broken or after a failure return at once.
// The report gives the seed, step and tick, the broken invariants, the state if a session runs,
// and the kept steps.
void SoakWalk::Fail(const std::vector<std::string>& broken) {
  if (broken.empty() || !failure_.empty()) return;
  std::ostringstream text;
  text << "seed " << settings_.seed << ", step " << counts_.steps << ", tick " << counts_.ticks
       << ":\n";
  for (const auto& line : broken) text << "  BROKEN: " << line << "\n";
  if (bench_.sessionRunning()) text << "  state: " << DescribeState(bench_) << "\n";
  text << "the steps before it:\n";
  for (const auto& line : recentSteps_) text << "  " << line << "\n";
  failure_ = text.str();
}

// Three decimals in milliseconds: 1,234,567 ns prints as "1.235 ms".
std::string Milliseconds(std::chrono::nanoseconds duration) {
  std::ostringstream text;
  text.precision(3);
  text << std::fixed << std::chrono::duration<double, std::milli>(duration).count() << " ms";
  return text.str();
}

}  // namespace

SoakResult RunSoak(const SoakSettings& settings) { return SoakWalk(settings).Run(); }

// Elapsed time is truncated to whole milliseconds, while the longest calls keep three decimals.
std::string Summary(const SoakResult& result) {
  const SoakCounts& c = result.counts;
  std::ostringstream text;
  text << "soak seed " << result.settings.seed << ": " << c.ticks << " ticks (" << c.ticksConnected
       << " connected, " << c.ticksWithTestRunning << " with a test running, "
       << c.ticksWithParametersOpen << " with parameters open, " << c.ticksWithPatientOpen
       << " with the patient dialog open), " << c.steps << " steps in "
       << std::chrono::duration_cast<std::chrono::milliseconds>(result.elapsed).count() << " ms\n"
       << "  user actions " << c.userActions << " (" << c.actionsTaken
       << " taken), service commands " << c.serviceCommands << ", faults " << c.faults << ", plugs "
       << c.plugs << ", unplugs " << c.unplugs << ", other happenings " << c.happenings << "\n"
       << "  runs " << c.runs << ", gone devices' handles left to the exit " << c.handlesLeftAtExit
       << ", message boxes " << c.messageBoxes << "\n"
       << "  reads answered " << result.traffic.answeredReads << ", failed "
       << result.traffic.failedReads << ", garbled " << result.traffic.garbledAnswers
       << ", output reports " << result.traffic.outputReports << "\n"
       << "  longest library call: read " << Milliseconds(result.longest.read) << ", write "
       << Milliseconds(result.longest.write) << ", other "
       << Milliseconds(result.longest.bookkeeping) << "\n";
  return text.str();
}

}  // namespace ombrel::testing
