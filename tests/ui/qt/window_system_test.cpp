// SPDX-License-Identifier: GPL-3.0-or-later
// The window system: modal runs end through the dialog and keep the other
// windows' timers ticking, destroyed windows go later and say nothing more,
// message boxes, pictures, icons and the look-up for tools.
#ifndef _WIN32
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "ui/dialog_template.h"
#include "ui/qt/qt_window_test.h"
#include "ui/resource_ids.h"

namespace ombrel::ui::qt::tests {
namespace {

using ::testing::ElementsAre;

// Drives the Qt window system through RecordingDialog and QtWindowSystem, mostly from zero-delay
// single-shot timers. DoModal and the message-box calls block in their own event loops, so only
// code queued before them can act inside those loops. Each test builds its own QtWindowSystem or
// fixture, so windows found through FindWindow never carry over between tests. kTickMs is the
// timer period used throughout, and kPatienceMs bounds every wait so that a broken run fails
// instead of hanging. BitmapFrameTest adds a temporary directory holding one real bitmap and shows
// the test dialog before each of its tests.
constexpr int kTickMs = 10;
constexpr int kPatienceMs = 5000;

TEST(QtWindowSystemTest, ModalRunEndsWithTheDialogsResult) {
  QtWindowSystem system;
  RecordingDialog about(system, kAboutDialogId);
  int result = 0;
  // The zero-delay timer fires only once DoModal below is spinning its event loop, and the 7 given
  // here is the value that reaches the callback; after the run the dialog holds no window.
  QTimer::singleShot(0, [&] { about.EndDialog(7); });
  about.DoModal([&](int ended) { result = ended; });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(about.GetSafeWindow(), nullptr);
  EXPECT_EQ(system.FindWindow(kAboutDialogId), nullptr);
}

TEST(QtWindowSystemTest, EscapeAndTheCloseBoxEndAModalRunThroughOnCancel) {
  QtWindowSystem system;
  RecordingDialog about(system, kAboutDialogId);
  int result = 0;
  QTimer::singleShot(0, [&] {
    // Looked up inside the run, because the window exists only while DoModal is active.
    QtDialogWindow* shown = system.FindWindow(kAboutDialogId);
    ASSERT_NE(shown, nullptr);
    // The dialog declines the first time, so the window stays up.
    about.endOnOkCancel = false;
    // Escape goes through the dialog's cancel handler, which logs Cancel; with ending declined,
    // the run keeps going and the window stays visible.
    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_TRUE(shown->isVisible());
    about.endOnOkCancel = true;
    // The close box takes the same handler, so the log ends with two Cancel entries and the run
    // ends with IDCANCEL.
    shown->close();
  });
  about.DoModal([&](int ended) { result = ended; });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_THAT(about.log, ElementsAre("Cancel", "Cancel"));
}

TEST(QtWindowSystemTest, NestedModalRunKeepsTheOuterTimerTicking) {
  QtWindowSystem system;
  RecordingDialog outer(system, kMainDialogId);
  RecordingDialog inner(system, kAboutDialogId);
  int outerTicksDuringInner = 0;
  // Counts only the outer ticks that arrive while the inner dialog still has a window, that is,
  // during the nested run.
  outer.onTimer = [&](int) {
    if (inner.GetSafeWindow() == nullptr) return;
    if (++outerTicksDuringInner == 1) {
      // Then the program stalls (a busy machine): many ticks fall due at
      // once, and those after the one that ends the inner run come after it.
      QTimer::singleShot(0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(10 * kTickMs)); });
    }
    // The third counted tick ends the inner run; the ticks already due are delivered after its
    // window is gone, so the count must stay at exactly 3.
    if (outerTicksDuringInner == 3) inner.EndDialog(IDOK);
  };
  // Runs inside the outer modal run started below, so the inner DoModal nests in it and the outer
  // timer has to keep firing through the nested loop.
  QTimer::singleShot(0, [&] {
    outer.GetSafeWindow()->SetTimer(ids::kMainTimer, kTickMs);
    inner.DoModal();
    outer.EndDialog(IDOK);
  });
  // Owned by the test: it must not fire into a later test's dialogs.
  QTimer patience;
  patience.setSingleShot(true);
  // Ends both runs if the ticks never come, so a failing run stops with a count below 3 after
  // kPatienceMs instead of hanging.
  QObject::connect(&patience, &QTimer::timeout, [&] {
    inner.EndDialog(IDCANCEL);
    outer.EndDialog(IDCANCEL);
  });
  patience.start(kPatienceMs);
  outer.DoModal();
  EXPECT_EQ(outerTicksDuringInner, 3);
}

TEST(QtWindowSystemTest, ModelessWindowOpenedFromAModalOneIsNotBlockedByIt) {
  QtWindowSystem system;
  RecordingDialog mainDialog(system, kMainDialogId);
  RecordingDialog test(system, kTestDialogId);
  QTimer::singleShot(0, [&] {
    // Created as a modeless window while the main dialog's modal run is active.
    ASSERT_TRUE(test.Create());
    QtDialogWindow* testWindow = system.FindWindow(kTestDialogId);
    ASSERT_NE(testWindow, nullptr);
    ASSERT_TRUE(ShowActive(*testWindow));
    // Through the window system's event path, where blocked windows drop input.
    QWidget* button = testWindow->ControlWidget(ids::kTestButton);
    // Coordinates are relative to the top-level window, because the click is sent to its QWindow
    // rather than straight to the button widget.
    const QPoint centre = button->mapTo(testWindow, button->rect().center());
    QTest::mouseClick(testWindow->windowHandle(), Qt::LeftButton, {}, centre);
    // Both windows are closed before the outer run returns, so the log is read with nothing left
    // open.
    test.DestroyWindow();
    mainDialog.EndDialog(IDOK);
  });
  mainDialog.DoModal();
  EXPECT_THAT(test.log, ElementsAre("Clicked 1123"));
}

TEST(QtWindowSystemTest, TimersTickUntilKilledAndStopWithTheWindow) {
  QtWindowSystem system;
  RecordingDialog test(system, kTestDialogId);
  ASSERT_TRUE(test.Create());
  test.GetSafeWindow()->SetTimer(ids::kTestTimer, kTickMs);
  // qWaitFor keeps processing events until three ticks are logged or the patience runs out.
  EXPECT_TRUE(QTest::qWaitFor([&] { return test.Lines("Timer").size() >= 3; }, kPatienceMs));
  EXPECT_EQ(test.Lines("Timer").front(), "Timer 1");

  // A live timer of the same period on another window: once it ticked five
  // times more, a timer still running would have ticked too.
  RecordingDialog sentinel(system, kMainDialogId);
  ASSERT_TRUE(sentinel.Create());
  sentinel.GetSafeWindow()->SetTimer(ids::kMainTimer, kTickMs);
  const auto fiveMoreTicks = [&] {
    // Measured from the sentinel's count at the time of each call, so every call waits for five
    // fresh ticks.
    const auto target = sentinel.Lines("Timer").size() + 5;
    return QTest::qWaitFor([&] { return sentinel.Lines("Timer").size() >= target; }, kPatienceMs);
  };

  // The count is taken right after the kill: any tick logged from here on would have to come from
  // a timer still running.
  test.GetSafeWindow()->KillTimer(ids::kTestTimer);
  const auto ticks = test.Lines("Timer").size();
  ASSERT_TRUE(fiveMoreTicks());
  EXPECT_EQ(test.Lines("Timer").size(), ticks);

  // Armed again just before destroying, so an unchanged count shows that destroying the window
  // stops its timers, not only KillTimer does.
  test.GetSafeWindow()->SetTimer(ids::kTestTimer, kTickMs);
  test.DestroyWindow();
  ASSERT_TRUE(fiveMoreTicks());
  EXPECT_EQ(test.Lines("Timer").size(), ticks);
}

TEST(QtWindowSystemTest, DestroyedWindowGoesLaterAndNotifiesNothing) {
  QtWindowSystem system;
  RecordingDialog test(system, kTestDialogId);
  ASSERT_TRUE(test.Create());
  // QPointer turns null once Qt deletes the widget, which lets the test see the deferred deletion
  // take place.
  QPointer<QtDialogWindow> window = system.FindWindow(kTestDialogId);
  ASSERT_FALSE(window.isNull());
  // Destroyed from inside its own button's click.
  test.onNotify = [&](Notify, ControlId) { test.DestroyWindow(); };
  qobject_cast<QPushButton*>(window->ControlWidget(ids::kTestButton))->click();
  EXPECT_EQ(test.GetSafeWindow(), nullptr);
  EXPECT_EQ(system.FindWindow(kTestDialogId), nullptr);
  // The widget outlives DestroyWindow because its deletion is deferred; for now it is only hidden.
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->isVisible());

  // A click on the leftover widget reaches no handler, so the log keeps its single entry.
  qobject_cast<QPushButton*>(window->ControlWidget(ids::kTestButton))->click();
  EXPECT_THAT(test.log, ElementsAre("Clicked 1123"));
  // Delivers the pending deferred deletions without running an event loop, which deletes the
  // widget and nulls the pointer.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST(QtWindowSystemTest, MessageBoxWarnsUnderTheApplicationsName) {
  QtWindowSystem system;
  system.SetApplicationName("ombrel");
  RecordingDialog test(system, kTestDialogId);
  ASSERT_TRUE(test.Create());
  QtDialogWindow* window = system.FindWindow(kTestDialogId);
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* parent = nullptr;
  QMessageBox::StandardButtons buttons;
  // Queued before MessageBox blocks, this fires inside the box's own modal loop. It records what
  // the box shows and accepts it so that MessageBox returns.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    parent = box->parentWidget();
    buttons = box->standardButtons();
    box->accept();
  });
  window->MessageBox("Please connect to a device first.");
  EXPECT_EQ(title, "ombrel");
  EXPECT_EQ(text, "Please connect to a device first.");
  EXPECT_EQ(icon, QMessageBox::Warning);
  // The box is parented to the dialog window rather than shown on its own.
  EXPECT_EQ(parent, window);
  EXPECT_EQ(buttons, QMessageBox::Ok);
}

// The answer comes from the button pressed; Enter alone must not erase.
TEST(QtWindowSystemTest, AskYesNoAnswersTheButtonPressedAndDefaultsToNo) {
  QtWindowSystem system;
  system.SetApplicationName("ombrel");
  RecordingDialog test(system, kTestDialogId);
  ASSERT_TRUE(test.Create());
  QtDialogWindow* window = system.FindWindow(kTestDialogId);
  // Runs once for each answer, so both the Yes and the No path are checked against the same kind
  // of box.
  for (const auto pressed : {QMessageBox::Yes, QMessageBox::No}) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* noButton = nullptr;
    QString yesText;
    QString noText;
    // Fires inside AskYesNo's modal loop and presses the button chosen for this round.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      icon = box->icon();
      buttons = box->standardButtons();
      defaultButton = box->defaultButton();
      noButton = box->button(QMessageBox::No);
      yesText = box->button(QMessageBox::Yes)->text();
      noText = noButton->text();
      box->button(pressed)->click();
    });
    // The labels passed in replace the standard button texts: the first goes on Yes and the second
    // on No.
    const bool yes = window->AskYesNo("Die Liste auf dem Gerät trotzdem löschen?", {"&Ja", "&Nein"});
    EXPECT_EQ(yes, pressed == QMessageBox::Yes);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
    // No is the default button, so Enter alone answers No.
    EXPECT_EQ(defaultButton, noButton);
    EXPECT_EQ(yesText, QStringLiteral("&Ja"));
    EXPECT_EQ(noText, QStringLiteral("&Nein"));
  }
}

class BitmapFrameTest : public QtWindowTest {
 protected:
  // Each test gets a fresh temporary directory with an Images folder holding one 20 by 10 red
  // bitmap, and the test dialog is shown in window_.
  void SetUp() override {
    ASSERT_TRUE(temporary_.isValid());
    ASSERT_TRUE(QDir(temporary_.path()).mkdir("Images"));
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(temporary_.filePath("Images/RedCircle.bmp"), "BMP"));
    ASSERT_TRUE(ShowResource(kTestDialogId));
  }

  QTemporaryDir temporary_;
};

TEST_F(BitmapFrameTest, BitmapIsStretchedToTheFrameAndShownOnlyInABitmapFrame) {
  const Rect frame = window_->GetWindowRect(ids::kTestLeftFrame);
  const QWidget* frameWidget = window_->ControlWidget(ids::kTestLeftFrame);
  // GetWindowRect gives screen coordinates: its top-left equals the frame widget's origin mapped
  // to global.
  EXPECT_EQ(QPoint(frame.left, frame.top), frameWidget->mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(frame.width(), frameWidget->width());
  EXPECT_EQ(frame.height(), frameWidget->height());

  // The dialogs write the path the Windows way.
  const std::string path = (temporary_.path() + "\\Images\\RedCircle.bmp").toStdString();
  // Loaded with the frame's size, so the 20 by 10 picture comes back stretched to whatever the
  // frame measures.
  ImageHandle image = window_->LoadBitmapFile(path, frame.width(), frame.height());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), frame.width());
  EXPECT_EQ(image->height(), frame.height());

  auto* label = Control<QLabel>(ids::kTestLeftFrame);
  // Before MakeBitmapFrame the label accepts no image, so its pixmap stays null.
  window_->SetImage(ids::kTestLeftFrame, image);
  EXPECT_TRUE(label->pixmap().isNull());
  window_->MakeBitmapFrame(ids::kTestLeftFrame);
  window_->SetImage(ids::kTestLeftFrame, image);
  EXPECT_EQ(label->pixmap().size(), QSize(frame.width(), frame.height()));
  EXPECT_EQ(label->size(), frameWidget->size());
  // A null image clears the picture again.
  window_->SetImage(ids::kTestLeftFrame, nullptr);
  EXPECT_TRUE(label->pixmap().isNull());
}

TEST_F(BitmapFrameTest, TextWrittenOverAnImageReplacesIt) {
  const Rect frame = window_->GetWindowRect(ids::kTestLeftFrame);
  const std::string path = temporary_.filePath("Images/RedCircle.bmp").toStdString();
  ImageHandle image = window_->LoadBitmapFile(path, frame.width(), frame.height());
  ASSERT_NE(image, nullptr);
  auto* label = Control<QLabel>(ids::kTestLeftFrame);
  window_->MakeBitmapFrame(ids::kTestLeftFrame);
  // The text is set before the image, so the later identical write is no change of text, yet it
  // must still replace the picture.
  window_->SetText(ids::kTestLeftFrame, "x");
  window_->SetImage(ids::kTestLeftFrame, image);
  ASSERT_FALSE(label->pixmap().isNull());
  // The text it held before the image still takes the image's place.
  window_->SetText(ids::kTestLeftFrame, "x");
  EXPECT_TRUE(label->pixmap().isNull());
  EXPECT_EQ(label->text(), "x");
}

TEST_F(BitmapFrameTest, FileThatIsNoBitmapGivesNoImage) {
  // Starts with the bitmap signature but holds no valid bitmap after it. Point8.bmp is never
  // created, so the second name covers a missing file.
  QFile notBitmap(temporary_.filePath("Images/Speaker.bmp"));
  ASSERT_TRUE(notBitmap.open(QIODevice::WriteOnly));
  notBitmap.write("BM but not a bitmap");
  notBitmap.close();
  for (const QString& name : {QString("Images/Speaker.bmp"), QString("Images/Point8.bmp")}) {
    EXPECT_EQ(window_->LoadBitmapFile(temporary_.filePath(name).toStdString(), 10, 10), nullptr)
        << name.toStdString();
  }
}

#ifndef _WIN32
// A FIFO named like a picture must not freeze the dialog. Should the load
// wait for a writer, one comes after a while with a real bitmap, so the
// fault shows as an image instead of a hang.
TEST_F(BitmapFrameTest, AFifoNamedLikeAPictureGivesNoImageAtOnce) {
  // The real bitmap's bytes are what the writer feeds into the FIFO.
  QFile bitmap(temporary_.filePath("Images/RedCircle.bmp"));
  ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly));
  const QByteArray bytes = bitmap.readAll();
  const QByteArray fifo = QFile::encodeName(temporary_.filePath("Images/Speaker.bmp"));
  // Created under a picture's name in place of a regular file.
  ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
  std::atomic<bool> loaded{false};
  std::thread writer([&] {
    // A reader gone by then leaves no one to take the bytes: no SIGPIPE.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // Blocked only in this thread, so the rest of the process keeps its SIGPIPE handling as it
    // was.
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Up to 500 tries 10 ms apart, about five seconds, stopped early once the load below has
    // returned.
    for (int attempt = 0; attempt < 500 && !loaded; ++attempt) {
      // Opening for writing without blocking succeeds only while a reader waits.
      const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        ::fcntl(fd, F_SETFL, 0);
        [[maybe_unused]] const auto written = ::write(fd, bytes.constData(), bytes.size());
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  // A load that waited would get the writer's bitmap: no time limit needed.
  EXPECT_EQ(window_->LoadBitmapFile(fifo.toStdString(), 10, 10), nullptr);
  // Tells the writer to stop trying if it has not found a reader yet, so that join can finish.
  loaded = true;
  writer.join();
}
#endif

TEST_F(BitmapFrameTest, AFileBeyondTheLimitIsNotRead) {
  const QString path = temporary_.filePath("Images/RedCircle.bmp");
  // The untouched file loads, so only the growth below can make the second load fail.
  ASSERT_NE(window_->LoadBitmapFile(path.toStdString(), 10, 10), nullptr);
  // Still a valid bitmap at its start; only its size is wrong.
  QFile grown(path);
  // One byte above kMaxBitmapFileBytes is enough for the load to refuse the file.
  ASSERT_TRUE(grown.resize(static_cast<qint64>(kMaxBitmapFileBytes) + 1));
  EXPECT_EQ(window_->LoadBitmapFile(path.toStdString(), 10, 10), nullptr);
}

TEST_F(QtWindowTest, IconShowsInTheAboutBoxAndOnTheWindow) {
  ASSERT_TRUE(ShowResource(kAboutDialogId));
  const QLabel* icon = nullptr;
  // Takes the last label that shows a picture; the about box must hold at least one such label.
  for (const QLabel* label : window_->findChildren<QLabel*>()) {
    if (!label->pixmap().isNull()) icon = label;
  }
  ASSERT_NE(icon, nullptr);
  // deviceIndependentSize ignores the screen's pixel ratio, so the icon measures 32 by 32 on any
  // display.
  EXPECT_EQ(icon->pixmap().deviceIndependentSize(), QSizeF(32, 32));
  // The same icon id set on the window gives it a non-null window icon.
  window_->SetIcon(kIconId);
  EXPECT_FALSE(window_->windowIcon().isNull());
}

TEST_F(QtWindowTest, FindWindowGivesToolsTheShownWindowsControls) {
  ASSERT_TRUE(ShowResource(kParametersDialogId));
  // FindWindow returns the shown window itself, and null for a dialog that is not open.
  EXPECT_EQ(system_.FindWindow(kParametersDialogId), window_);
  EXPECT_EQ(system_.FindWindow(kPatientDialogId), nullptr);
  EXPECT_EQ(window_->ControlWidget(ids::kUsageResetButton)->objectName(), "id1071");
  EXPECT_EQ(window_->GetText(ids::kIntensityGroup), "Baisse d'intensité après 15 minutes [%]");
  EXPECT_FALSE(window_->IsEnabled(ids::kRedTrackbar));
  EXPECT_TRUE(window_->IsEnabled(ids::kLedTestCheck));
  // An id the dialog does not hold gives a null widget and an empty rectangle rather than failing.
  EXPECT_EQ(window_->ControlWidget(4242), nullptr);
  EXPECT_EQ(window_->GetWindowRect(4242), Rect{});
}

TEST_F(QtWindowTest, TrackbarShowsThePositionTheProgramSets) {
  ASSERT_TRUE(ShowResource(kParametersDialogId));
  // A range up to 65535 is kept as set, and the position 40000 inside it reads back unchanged.
  window_->SetRange(ids::kRedTrackbar, 0, 65535);
  window_->SetPos(ids::kRedTrackbar, 40000);
  EXPECT_EQ(window_->GetPos(ids::kRedTrackbar), 40000);
  EXPECT_EQ(window_->GetRange(ids::kRedTrackbar), (Range{0, 65535}));
  window_->SetRange(ids::kGreenTrackbar, 0, 255);
  // A position above the range is clamped: 300 in 0 to 255 reads back as 255.
  window_->SetPos(ids::kGreenTrackbar, 300);
  EXPECT_EQ(window_->GetPos(ids::kGreenTrackbar), 255);
}

TEST_F(QtWindowTest, LabelShowsEveryTextTheProgramWrites) {
  ASSERT_TRUE(ShowTemplate(
      DialogJson(R"({"id": 1200, "kind": "static", "text": "Start", "rect": [10, 10, 60, 8]})")));
  auto* label = Control<QLabel>(1200);
  ASSERT_NE(label, nullptr);
  // A poll writes the same count again and again; each change must show.
  const std::string writes[] = {"Start", "7", "7", "", "Start", "\u00c9t\u00e9"};
  for (const std::string& text : writes) {
    // Each write is checked at once, both on the label and through GetText, so a skipped repeat or
    // a lost empty text shows up.
    window_->SetText(1200, text);
    EXPECT_EQ(label->text().toStdString(), text);
    EXPECT_EQ(window_->GetText(1200), text);
  }
}

}  // namespace
}  // namespace ombrel::ui::qt::tests
