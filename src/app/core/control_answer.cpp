// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/control_answer.h"

#include <nlohmann/json.hpp>

#include "device/device_strings.h"

namespace ombrel::app {
namespace {

// Keys keep the order written here, which is the order the manual shows.
using OrderedJson = nlohmann::ordered_json;

// Dumps with no indentation so the answer stays on one line; ensure_ascii off keeps non-ASCII text
// as UTF-8, and the replace handler turns any invalid UTF-8 into U+FFFD instead of throwing.
std::string Compact(const OrderedJson& value) {
  return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace

std::string OkAnswer() { return "ok"; }

std::string OkAnswer(std::string_view detail) { return "ok " + std::string(detail); }

std::string ErrorAnswer(std::string_view reason) { return "error " + std::string(reason); }

std::string ControlStateJson(const ControlState& state) {
  // The rectangle is built as its own ordered object so that its keys come out as left, top,
  // right, bottom inside "rect".
  const OrderedJson rect{{"left", state.screenRect.left},
                         {"top", state.screenRect.top},
                         {"right", state.screenRect.right},
                         {"bottom", state.screenRect.bottom}};
  return Compact({{"template", state.templateId},
                  {"id", state.controlId},
                  {"text", device::DisplayText(state.text)},
                  {"enabled", state.enabled},
                  {"checked", state.checked},
                  {"rect", rect}});
}

std::string NamedWidgetJson(const NamedWidgetState& state) {
  const OrderedJson rect{{"left", state.screenRect.left},
                         {"top", state.screenRect.top},
                         {"right", state.screenRect.right},
                         {"bottom", state.screenRect.bottom}};
  OrderedJson answer{{"name", state.name},
                     {"text", device::DisplayText(state.text)},
                     {"enabled", state.enabled},
                     {"rect", rect}};
  // The table keys are added only when the widget has cells or column titles, so a plain widget
  // answers with just name, text, enabled and rect; "rows" is still written, possibly as [],
  // whenever the table keys are.
  if (!state.cells.empty() || !state.columnTitles.empty()) {
    // Maps each text through DisplayText into a JSON array, used for the titles and once per row
    // of cells.
    const auto shown = [](const std::vector<std::string>& texts) {
      OrderedJson list = OrderedJson::array();
      for (const std::string& text : texts) list.push_back(device::DisplayText(text));
      return list;
    };
    OrderedJson cells = OrderedJson::array();
    for (const std::vector<std::string>& row : state.cells) cells.push_back(shown(row));
    answer["columns"] = shown(state.columnTitles);
    answer["rows"] = shown(state.rowTitles);
    answer["cells"] = std::move(cells);
  }
  return Compact(answer);
}

std::string DialogListJson(const std::vector<int>& templateIds) {
  // A list of template ids becomes a bare JSON array, e.g. {3, 7} gives "[3,7]".
  return Compact(OrderedJson(templateIds));
}

std::string DevicePathsJson(const std::vector<std::string>& paths) {
  OrderedJson shown = OrderedJson::array();
  // Paths may carry arbitrary bytes, so each goes through DisplayText like the window texts.
  for (const std::string& path : paths) shown.push_back(device::DisplayText(path));
  return Compact(shown);
}

}  // namespace ombrel::app
