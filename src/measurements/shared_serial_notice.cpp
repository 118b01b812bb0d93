// SPDX-License-Identifier: GPL-3.0-or-later
#include "measurements/shared_serial_notice.h"

#include <array>
#include <cstddef>

namespace ombrel::measurements {
namespace {

// The token each notice carries once; find and replace below substitute only its first occurrence.
constexpr std::string_view kSerialPlaceholder = "{serial}";

// French, German, English, Italian, Serbian, Hungarian.
constexpr std::array<std::string_view, 6> kSharedSerialNotices{
    "Un autre appareil branché porte le même numéro de série {serial}. Les mesures de cet "
    "appareil sont archivées à part, sous ses premières mesures.",
    "Ein anderes angeschlossenes Gerät hat dieselbe Seriennummer {serial}. Die Messungen dieses "
    "Geräts werden getrennt archiviert, unter seinen ersten Messungen.",
    "Another attached device reports the same serial number {serial}. This device's "
    "measurements are archived apart, under its first measurements.",
    "Un altro dispositivo collegato ha lo stesso numero di serie {serial}. Le misure di questo "
    "dispositivo sono archiviate a parte, sotto le sue prime misure.",
    "Drugi priključeni uređaj ima isti serijski broj {serial}. Merenja ovog uređaja se "
    "arhiviraju odvojeno, pod njegovim prvim merenjima.",
    "Egy másik csatlakoztatott eszköz ugyanazt a sorozatszámot jelenti: {serial}. Ennek az "
    "eszköznek a mérései külön kerülnek archiválásra, az első mérései alapján.",
};

}  // namespace

std::string SharedSerialNotice(int language, std::string_view serial) {
  // A negative language or one past the table's end falls back to index 0, so language 6 or -1
  // reads the first notice while language 2 reads the third.
  const std::size_t index =
      language >= 0 && static_cast<std::size_t>(language) < kSharedSerialNotices.size()
          ? static_cast<std::size_t>(language)
          : 0;
  // The table entry is copied into a new string, so the replacement never touches the constexpr
  // texts.
  std::string text(kSharedSerialNotices[index]);
  const std::size_t at = text.find(kSerialPlaceholder);
  // Without the token the copied text is returned unchanged; the serial goes in verbatim, with no
  // escaping or length limit here.
  if (at != std::string::npos) text.replace(at, kSerialPlaceholder.size(), serial);
  return text;
}

}  // namespace ombrel::measurements
