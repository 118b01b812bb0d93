// SPDX-License-Identifier: GPL-3.0-or-later
// Synchronisation with the device on timer 0: countdowns, the redisplay and
// deferred-write schedulers, the clock poll, reading everything after a
// connection, and setting the clock from the computer's.
#include "main_window/local_time.h"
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
  // Writes go first in the tick, so a poll never overwrites a pending edit.
  if (pollCountdown == 0 && clockEditing == 0) {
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
  // One report group per arming; a failed write is not repeated.
  SendFirstPendingWrite();
  writeArmed = 0;
}

bool CHID_OmbrelDlg::SendFirstPendingWrite() {
  if (clockWritePending) {
    clockWritePending = 0;
    WriteClock();
    WriteCentury();
  } else if (alarmWritePending) {
    alarmWritePending = 0;
    WriteAlarm();
  } else if (ledWritePending) {
    ledWritePending = 0;
    WriteLedTest();
  } else if (settingsWritePending) {
    settingsWritePending = 0;
    WriteSettings();
  } else {
    return false;
  }
  return true;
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
  const bool clockSent = WriteClock();
  const bool centurySent = WriteCentury();
  if (clockSent && centurySent && ReadClock() && ReadCentury()) ShowClock();
}

}  // namespace ombrel
