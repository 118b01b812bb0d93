#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The guest's first process: mounts what the kernel offers, loads the HID
# modules in dependency order, runs the check against ombrel-uhid and powers
# the machine off. Every line it prints reaches the host on the serial port.
mount -t devtmpfs devtmpfs /dev
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mkdir -p /run /tmp
echo "OMBREL-VM-BOOTED"

# The host's probe of the accelerator only needs to see the machine boot.
if grep -q "ombrel.probe" /proc/cmdline; then
  echo "OMBREL-VM-PROBE-OK"
  poweroff -f
fi

for module in $(cat /modules/order); do
  if insmod "/modules/$module"; then
    echo "NOTE loaded $module"
  else
    echo "FAIL module $module: insmod refused it"
  fi
done

slack_ms=250
for word in $(cat /proc/cmdline); do
  case "$word" in
    ombrel.slack_ms=*) slack_ms="${word#ombrel.slack_ms=}" ;;
  esac
done

# hidapi turns the product name into wide characters with the C library.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
set -- --bridge /bin/ombrel-uhid --scenario /vm_scenario.json \
  --product "Ombrel (uhid) – réveil" --slack-ms "$slack_ms"
[ -x /bin/ombrelctl ] && set -- "$@" --ctl /bin/ombrelctl
/bin/ombrel-vm-check "$@"
echo "OMBREL-VM-EXIT $?"
poweroff -f
