/*
 * Builds the text shown when opening the device is refused: the cause, then the commands that
 * install the udev rule and reload udev.
 */
#include "link/device_access_fix.h"

namespace ombrel::link {

std::string AccessDeniedFix() {
  return std::string("No permission to open the device. Install the udev rule, then reload udev:\n") +
         "ombrel --print-udev-rule | sudo tee " + kUdevRuleFileName + "\n" + kUdevReloadCommand;
}

}  // namespace ombrel::link
