// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each of the five dialogs to a PNG, as a user sees them on a
// virtual Ombrel, for the documentation: ombrel-screenshots OUTPUT_DIR.
// Run it from the resources folder so the hardware test finds its images.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "device/virtual/scenario.h"
#include "device/virtual/virtual_hid_library.h"
#include "application/application.h"
#include "ui/dialog_template.h"
#include "ui/qt/qt_window_system.h"
#include "ui/resource_ids.h"

namespace {

using ombrel::ui::qt::QtDialogWindow;
using ombrel::ui::qt::QtWindowSystem;

struct Shot {
  int templateId;
  const char* fileName;
};

constexpr Shot kShots[] = {
    {ombrel::ui::kMainDialogId, "main_dialog.png"},
    {ombrel::ui::kAboutDialogId, "about_dialog.png"},
    {ombrel::ui::kParametersDialogId, "parameters_dialog.png"},
    {ombrel::ui::kPatientDialogId, "patient_dialog.png"},
    {ombrel::ui::kTestDialogId, "hardware_test_dialog.png"},
};

bool Grab(const QtWindowSystem& windows, int templateId, const QDir& output) {
  QtDialogWindow* window = windows.FindWindow(templateId);
  if (window == nullptr) return false;
  for (const auto& shot : kShots) {
    if (shot.templateId == templateId) return window->grab().save(output.filePath(shot.fileName));
  }
  return false;
}

// Closes a dialog as the user's Escape does.
void Close(const QtWindowSystem& windows, int templateId) {
  if (QtDialogWindow* window = windows.FindWindow(templateId)) window->reject();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: ombrel-screenshots OUTPUT_DIR\n");
    return 2;
  }
  const QDir output(QString::fromLocal8Bit(argv[1]));
  QtWindowSystem windows;
  windows.SetApplicationName("ombrel");
  ombrel::device::VirtualHidLibrary library;
  ombrel::device::LoadDefaultScenario(library);
  ombrel::CHID_OmbrelApp app(windows);

  int failures = 0;
  const auto grab = [&](int templateId) {
    if (!Grab(windows, templateId, output)) {
      std::fprintf(stderr, "could not render dialog %d\n", templateId);
      ++failures;
    }
  };
  const auto command = [&](int id) {
    app.mainDialog()->OnNotify(ombrel::ui::Notify::Command, id);
  };
  // Each modal dialog blocks in its own loop: the next step is queued first.
  const auto later = [](int ms, std::function<void()> step) { QTimer::singleShot(ms, step); };

  later(0, [&] {
    app.mainDialog()->OnDeviceListCloseUp();  // connect to the first device
    later(300, [&] {
      grab(ombrel::ui::kMainDialogId);
      later(200, [&] {
        grab(ombrel::ui::kAboutDialogId);
        Close(windows, ombrel::ui::kAboutDialogId);
        later(200, [&] {
          grab(ombrel::ui::kParametersDialogId);
          Close(windows, ombrel::ui::kParametersDialogId);
          later(600, [&] {
            grab(ombrel::ui::kPatientDialogId);
            Close(windows, ombrel::ui::kPatientDialogId);
            command(ombrel::ids::kCmdTest);
            app.mainDialog()->testDialog->OnTestButton();
            later(200, [&] {
              grab(ombrel::ui::kTestDialogId);
              Close(windows, ombrel::ui::kTestDialogId);
              Close(windows, ombrel::ui::kMainDialogId);
            });
          });
          command(ombrel::ids::kCmdPatient);
        });
        command(ombrel::ids::kCmdParameters);
      });
      command(ombrel::ids::kCmdAbout);
    });
  });
  app.InitInstance({windows, library, &library});
  return failures == 0 ? 0 : 1;
}
