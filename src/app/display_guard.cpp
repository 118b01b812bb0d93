// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_guard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace ombrel::app {
namespace {

// A message Qt gave while the guard held them, with copies of its context's texts.
struct HeldMessage {
  QtMsgType type;
  QString text;
  std::string file;
  int line;
  std::string function;
  std::string category;
};

QtMessageHandler previousHandler = nullptr;
std::unique_ptr<std::vector<HeldMessage>> heldMessages;

const char* CopyOf(const char* text) { return text != nullptr ? text : ""; }

void HoldOrRefuse(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt found no window system it can use; nothing else is fatal this early.
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    std::fflush(stderr);
    std::_Exit(kNoDisplayExitCode);
  }
  heldMessages->push_back({type, text, CopyOf(context.file), context.line, CopyOf(context.function),
                           CopyOf(context.category)});
}

// Through whichever handler is installed again.
void Pass(const HeldMessage& message) {
  const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                   message.category.c_str());
  qt_message_output(message.type, context, message.text);
}

}  // namespace

DisplayGuard::DisplayGuard() {
  heldMessages = std::make_unique<std::vector<HeldMessage>>();
  previousHandler = qInstallMessageHandler(HoldOrRefuse);
}

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previousHandler);
  const std::unique_ptr<std::vector<HeldMessage>> held = std::move(heldMessages);
  for (const HeldMessage& message : *held) Pass(message);
}

}  // namespace ombrel::app
