// SPDX-License-Identifier: GPL-3.0-or-later
// Synchronisation with the device on timer 0: countdowns, the redisplay and
// deferred-write schedulers, the clock poll, reading everything after a
// connection, and setting the clock from the computer's.
#include "core/local_time.h"
#include "main_window/main_dialog.h"

namespace ombrel {
namespace {

void CountDown(int& countdown) {
  if (countdown > 0) --countdown;
}

}  // namespace

void CHID_OmbrelDlg::OnMainTimer() {
  CountDown(spinCountdown);
  CountDown(typingCountdown);
  CountDown(pollCountdown);
  ServiceRedisplay();
  if (!IsDeviceOpened()) return;
  ServiceDeferredWrites();
  // A clock edit still waiting for its write would be overwritten by the
  // device's old clock (the focus may have left before the pause ended).
  if (pollCountdown == 0 && clockEditing == 0 && clockWritePending == 0) {
    if (ReadClock() && ReadCentury()) ShowClock();
    pollCountdown = kPollIntervalTicks;
  }
}

void CHID_OmbrelDlg::ServiceRedisplay() {
  if (redisplayArmed == 0) {
    if (clockRedisplayPending || alarmRedisplayPending) redisplayArmed = 1;
    return;
  }
  if (typingCountdown > 0) return;
  if (clockRedisplayPending) {
    FormatClockFields();
    clockRedisplayPending = 0;
    clockEditing = 0;
  } else if (alarmRedisplayPending) {
    FormatAlarmFields();
    alarmRedisplayPending = 0;
  }
  redisplayArmed = 0;
}

void CHID_OmbrelDlg::ServiceDeferredWrites() {
  if (writeArmed == 0) {
    if (clockWritePending || alarmWritePending || ledWritePending || settingsWritePending) {
      writeArmed = 1;
    }
    return;
  }
  if (spinCountdown > 0 || typingCountdown > 0) return;
  // One report group per arming; a failed write is not repeated. Faithful: clock then
  // alarm go two ticks apart (FieldEditing.PendingClockAndAlarmGoClockFirstAlarmTwoTicksLater).
  SendFirstPendingWrite();
  writeArmed = 0;
}

bool CHID_OmbrelDlg::SendFirstPendingWrite() {
  if (clockWritePending) {
    clockWritePending = 0;
    WriteReportGroup(ReportGroup::Clock);
  } else if (alarmWritePending) {
    alarmWritePending = 0;
    WriteReportGroup(ReportGroup::Alarm);
  } else if (ledWritePending) {
    ledWritePending = 0;
    WriteReportGroup(ReportGroup::LedTest);
  } else if (settingsWritePending) {
    settingsWritePending = 0;
    WriteReportGroup(ReportGroup::Settings);
  } else {
    return false;
  }
  return true;
}

bool CHID_OmbrelDlg::WriteReportGroup(ReportGroup group) {
  switch (group) {
    case ReportGroup::Clock: {
      // Faithful: the century goes out even when the clock report failed.
      // Pinned by ProgrammeControls.AFailedWriteSkipsTheReadBack.
      const bool clockSent = WriteClock();
      const bool centurySent = WriteCentury();
      return clockSent && centurySent;
    }
    case ReportGroup::Alarm:
      return WriteAlarm();
    case ReportGroup::LedTest:
      return WriteLedTest();
    case ReportGroup::Settings:
      return WriteSettings();
  }
  return false;
}

void CHID_OmbrelDlg::ScheduleWrite(ReportGroup group, WritePause pause) {
  if (pause == WritePause::Typing) {
    typingCountdown = kTypingCountdownTicks;
  } else {
    spinCountdown = kSpinCountdownTicks;
  }
  switch (group) {
    case ReportGroup::Clock:
      clockWritePending = 1;
      break;
    case ReportGroup::Alarm:
      alarmWritePending = 1;
      break;
    case ReportGroup::LedTest:
      ledWritePending = 1;
      break;
    case ReportGroup::Settings:
      settingsWritePending = 1;
      break;
  }
}

void CHID_OmbrelDlg::SendPendingWritesNow() {
  if (connected == 0 || !IsDeviceOpened()) return;
  while (SendFirstPendingWrite()) {
  }
  writeArmed = 0;
}

bool CHID_OmbrelDlg::ReadAll() {
  bool allRead = true;
  if (ReadClock() && ReadCentury()) {
    ShowClock();
  } else {
    allRead = false;
  }
  if (ReadAlarm()) {
    ShowAlarm();
  } else {
    allRead = false;
  }
  // The settings show (and relabel) only with the status read too.
  if (ReadSettings() && ReadStatus()) {
    ShowSettings();
  } else {
    allRead = false;
  }
  allRead = ReadLedTest() && allRead;
  allRead = ReadUsage() && allRead;
  return allRead;
}

void CHID_OmbrelDlg::SyncClockToSystemTime() {
  main_window::CopyToClock(localClock(), deviceRecord);
  if (WriteReportGroup(ReportGroup::Clock) && ReadClock() && ReadCentury()) ShowClock();
}

}  // namespace ombrel
