// SPDX-License-Identifier: GPL-3.0-or-later
// DoModal returns at different times under the two window systems (see
// Dialog::DoModal); only its continuation runs at the same point on both.
// So in the program's code a DoModal call is the last statement of its
// function, and the dialog tests on the in-memory window hold for Qt too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ombrel::ui {
namespace {

namespace fs = std::filesystem;

// The offset just past the `;` that ends the call opening at `open`.
std::size_t EndOfCall(std::string_view code, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < code.size(); ++at) {
    if (code[at] == '(') ++depth;
    if (code[at] == ')') --depth;
    if (depth == 0 && code[at] == ';') return at + 1;
  }
  return code.size();
}

// The offsets of the calls of DoModal in `code`, in no particular order.
std::vector<std::size_t> CallSites(std::string_view code) {
  std::vector<std::size_t> sites;
  for (const std::string_view call : {".DoModal(", "->DoModal("}) {
    for (auto at = code.find(call); at != std::string_view::npos; at = code.find(call, at + 1)) {
      sites.push_back(at + call.size() - 1);
    }
  }
  return sites;
}

// Whether only the closing brace of a function (a brace at the start of a
// line) follows the call whose parenthesis opens at `open`.
bool EndsItsFunction(std::string_view code, std::size_t open) {
  const std::size_t next = code.find_first_not_of(" \t\r\n", EndOfCall(code, open));
  return next != std::string_view::npos && code[next] == '}' &&
         (next == 0 || code[next - 1] == '\n');
}

std::vector<std::size_t> CallsWithCodeAfter(std::string_view code) {
  std::vector<std::size_t> offending;
  for (const std::size_t open : CallSites(code)) {
    if (!EndsItsFunction(code, open)) offending.push_back(open);
  }
  return offending;
}

TEST(ModalRunCheck, FindsCodeAfterACall) {
  EXPECT_TRUE(CallsWithCodeAfter("void F() {\n  about.DoModal([](int) { x(); });\n}\n").empty());
  EXPECT_EQ(CallsWithCodeAfter("void F() {\n  about->DoModal();\n  Show();\n}\n").size(), 1u);
  // Closing only an inner block still lets the function go on.
  EXPECT_EQ(CallsWithCodeAfter("void F() {\n  if (a) {\n    about->DoModal();\n  }\n}\n").size(),
            1u);
}

TEST(ModalRunCheck, EveryDoModalCallEndsItsFunction) {
  const fs::path sources = fs::path(OMBREL_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(sources));
  int calls = 0;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string code = text.str();
    for (const std::size_t at : CallsWithCodeAfter(code)) {
      const auto line = 1 + std::count(code.begin(), code.begin() + static_cast<long>(at), '\n');
      ADD_FAILURE() << fs::relative(entry.path(), sources).string() << ":" << line
                    << ": code follows the DoModal call; move it into the continuation";
    }
    calls += static_cast<int>(CallSites(code).size());
  }
  // The application, the About box and two service dialogs run modally.
  EXPECT_GE(calls, 4);
}

}  // namespace
}  // namespace ombrel::ui
