// SPDX-License-Identifier: GPL-3.0-or-later
// ombrel-uhid: a virtual Ombrel behind the kernel's HID layer, so the tool's
// hidapi backend and any HID program meet it as if it were plugged in.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include "device/virtual/monotonic_clock.h"
#include "device/virtual/virtual_ombrel.h"
#include "tools/uhid/bridge_command.h"
#include "tools/uhid/bridge_device.h"
#include "tools/uhid/bridge_options.h"
#include "tools/uhid/sudo_user.h"
#include "tools/uhid/uhid_bridge.h"

namespace {

using namespace ombrel;

constexpr char kUhidPath[] = "/dev/uhid";
constexpr int kUsageError = 2;
constexpr std::size_t kReadChunkBytes = 512;

void Answer(std::string_view command, const uhid::BridgeResult& result) {
  if (result.ok) {
    std::cout << "ok " << command << std::endl;
  } else {
    std::cout << "error " << command << ": " << result.message << std::endl;
  }
}

// Reads commands until "quit", a signal, or a failure of the bridge. The end
// of standard input leaves the device plugged until a signal comes, so the
// bridge also runs in the background with nothing to read.
void ServeCommands(uhid::UhidBridge& bridge, int signalFd) {
  uhid::CommandLineSplitter splitter;
  bool inputOpen = true;
  for (;;) {
    pollfd watched[] = {{signalFd, POLLIN, 0}, {inputOpen ? STDIN_FILENO : -1, POLLIN, 0}};
    if (poll(watched, std::size(watched), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[0].revents & POLLIN) return;
    if (!(watched[1].revents & (POLLIN | POLLHUP))) continue;
    char chunk[kReadChunkBytes];
    const ssize_t received = read(STDIN_FILENO, chunk, sizeof chunk);
    if (received <= 0) {
      if (received < 0 && errno == EINTR) continue;
      inputOpen = false;
      continue;
    }
    for (const std::string& line : splitter.Append({chunk, static_cast<std::size_t>(received)})) {
      const std::optional<uhid::BridgeCommand> command = uhid::ParseBridgeCommand(line);
      if (!command) {
        std::cout << "error unknown command: " << line << std::endl;
        continue;
      }
      const uhid::BridgeResult result = bridge.Execute(*command);
      Answer(uhid::BridgeCommandName(*command), result);
      if (*command == uhid::BridgeCommand::Quit) return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const uhid::BridgeOptionsResult parsed = uhid::ParseBridgeOptions(arguments);
  if (!parsed.options) {
    std::cerr << "ombrel-uhid: " << parsed.error << '\n' << uhid::BridgeUsage();
    return kUsageError;
  }
  if (parsed.options->showHelp) {
    std::cout << uhid::BridgeUsage();
    return EXIT_SUCCESS;
  }
  uhid::BridgeDeviceResult loaded = uhid::LoadBridgeDevice(*parsed.options);
  if (!loaded.device) {
    std::cerr << "ombrel-uhid: " << loaded.error << '\n';
    return EXIT_FAILURE;
  }

  // Read before anything is opened: values that name nobody end the run.
  const uhid::SudoUserResult sudo =
      uhid::SudoUserFrom(std::getenv("SUDO_UID"), std::getenv("SUDO_GID"));
  if (!sudo.error.empty()) {
    std::cerr << "ombrel-uhid: " << sudo.error << '\n';
    return EXIT_FAILURE;
  }

  const int uhidFd = open(kUhidPath, O_RDWR | O_CLOEXEC);
  if (uhidFd < 0) {
    std::cerr << "ombrel-uhid: cannot open " << kUhidPath << ": " << std::strerror(errno)
              << " (load the module with \"modprobe uhid\"; writing to it needs root or a"
                 " udev rule)\n";
    return EXIT_FAILURE;
  }

  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  const int signalFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);
  // Blocked before the serving thread starts, so only signalfd sees them; without
  // it they keep their default and still end the program.
  if (signalFd >= 0) pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);  // a reader that went away must not end the device

  device::VirtualOmbrel firmware(device::SteadyMonotonicClock(), loaded.device->state,
                                 loaded.device->behaviour);
  int status = EXIT_SUCCESS;
  {
    uhid::UhidBridge bridge(uhidFd, firmware, loaded.device->descriptor.product,
                            loaded.device->descriptor.serial);
    const uhid::BridgeResult started = bridge.Start(parsed.options->startSilent);
    // Root was for opening /dev/uhid and creating the device; the open
    // descriptor is all the bridge needs from here on.
    const std::string dropped = started.ok && sudo.user ? uhid::DropRootFor(*sudo.user) : "";
    if (!dropped.empty()) {
      std::cerr << "ombrel-uhid: cannot give up root: " << dropped << '\n';
      status = EXIT_FAILURE;
    } else if (started.ok) {
      std::cerr << "ombrel-uhid: \"" << loaded.device->descriptor.product
                << "\" plugged in; commands: plug, unplug, silent, talk, quit\n";
      std::cout << "ready" << std::endl;
      ServeCommands(bridge, signalFd);
    } else {
      std::cerr << "ombrel-uhid: " << started.message << '\n';
      status = EXIT_FAILURE;
    }
    bridge.Stop();
  }
  if (signalFd >= 0) close(signalFd);
  close(uhidFd);
  return status;
}
