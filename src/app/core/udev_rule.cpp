#include "app/core/udev_rule.h"


namespace ombrel::app {
namespace {

// udev compares the sysfs attribute text, which is four lower-case hex digits.
std::string SysfsHexId(std::uint16_t id) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text(4, '0');
  for (int position = 3; position >= 0; --position) {
    text[static_cast<std::size_t>(position)] = kDigits[id & 0xF];
    id = static_cast<std::uint16_t>(id >> 4);
  }
  return text;
}

}  // namespace

std::string UdevRuleText(std::uint16_t vendorId, std::uint16_t productId) {
  return std::string("# Ombrel: access to the device for the user at the seat.\n") +
         "# Install as " + kUdevRuleFileName +
         ", then: sudo udevadm control --reload && sudo udevadm trigger\n" +
         "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"" + SysfsHexId(vendorId) +
         "\", ATTRS{idProduct}==\"" + SysfsHexId(productId) + "\", TAG+=\"uaccess\"\n";
}

}  // namespace ombrel::app
