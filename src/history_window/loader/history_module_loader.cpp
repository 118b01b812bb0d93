// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_window/loader/history_module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace ombrel::history_window {
namespace {

// Messages are looked up in the namespace's context, from whatever translator the executable
// installed.
QString Tr(const char* text) { return QCoreApplication::translate("ombrel::history_window", text); }

}  // namespace

QStringList HistoryModuleCandidates(const QString& executableDirectory) {
  const QString file = QStringLiteral(OMBREL_HISTORY_MODULE_FILE);
  // cleanPath folds "." and ".." segments, so the installed candidate becomes a plain path.
  return {QDir::cleanPath(executableDirectory + QLatin1Char('/') + file),
          QDir::cleanPath(executableDirectory + QLatin1Char('/') +
                          QStringLiteral(OMBREL_MODULE_FROM_BINDIR) + QLatin1Char('/') + file)};
}

LoadedHistoryModule LoadHistoryModuleFrom(const QStringList& candidates) {
  QString firstProblem;
  for (const QString& path : candidates) {
    // Missing files are skipped silently; only a file that exists can produce a problem message.
    if (!QFileInfo(path).isFile()) continue;
    // What loads stays loaded until the tool ends (QLibrary never unloads on
    // destruction): the module's windows and translator live that long.
    QLibrary library(path);
    const auto entry =
        reinterpret_cast<OmbrelHistoryModuleEntry>(library.resolve(OMBREL_HISTORY_MODULE_ENTRY));
    const HistoryModule* module = entry ? entry() : nullptr;
    // A module from another build loaded, but its version differs, so it is refused and the next
    // candidate is tried.
    if (module != nullptr && module->version == kHistoryModuleVersion) return {module, {}};
    const QString problem =
        module == nullptr
            ? Tr("cannot load the history module %1: %2").arg(path, library.errorString())
            : Tr("the history module %1 belongs to another version of the tool").arg(path);
    // Only the first problem is kept, and it is reported only when no later candidate loads.
    if (firstProblem.isEmpty()) firstProblem = problem;
  }
  if (!firstProblem.isEmpty()) return {nullptr, firstProblem};
  // Reached only when none of the candidates existed as a file; the message lists every path
  // searched.
  return {nullptr, Tr("the history module is not installed (looked for %1)")
                       .arg(candidates.join(QStringLiteral(", ")))};
}

const LoadedHistoryModule& LoadHistoryModule() {
  // The static is initialised once, so the search runs on the first call only, and a failure is
  // kept for later calls as well.
  static const LoadedHistoryModule loaded =
      LoadHistoryModuleFrom(HistoryModuleCandidates(QCoreApplication::applicationDirPath()));
  return loaded;
}

}  // namespace ombrel::history_window
