#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The kernel's HID path without hardware: boots the installed Debian kernel
# in qemu with an initramfs holding busybox, the hid, hid-generic and uhid
# modules, ombrel-uhid and ombrel-vm-check, and reads the check's verdicts
# from the serial console.
# Exit status: 0 passed, 1 failed, 77 skipped (qemu, a kernel or busybox
# cannot be had here, or qemu cannot run at all).
# Usage: run_vm_test.sh --bridge PATH --check PATH --scenario FILE [--work-dir DIR] [--ctl PATH]
set -uo pipefail

readonly SKIPPED=77
# CTest gives the whole test 300 s; the machine gets what is left of this.
readonly BUDGET_SECONDS=280
# A working KVM reaches the init in a few seconds; a broken one hangs.
readonly PROBE_SECONDS=20
# Under KVM a thread runs within milliseconds of its wake-up; under TCG the
# guest's scheduler can be late by far more.
readonly SLACK_MS_KVM=200
readonly SLACK_MS_TCG=500
readonly GUEST_MEMORY=1024
readonly GUEST_CPUS=2
started=$SECONDS

bridge="" check="" scenario="" work_dir="" ctl=""
while [ $# -gt 0 ]; do
  case "$1" in
    --bridge) bridge=$2; shift 2 ;;
    --check) check=$2; shift 2 ;;
    --ctl) ctl=$2; shift 2 ;;
    --scenario) scenario=$2; shift 2 ;;
    --work-dir) work_dir=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
if [ -z "$bridge" ] || [ -z "$check" ] || [ -z "$scenario" ]; then
  echo "usage: $0 --bridge PATH --check PATH --scenario FILE [--work-dir DIR] [--ctl PATH]" >&2
  exit 2
fi
[ -n "$work_dir" ] || work_dir=$(mktemp -d)
mkdir -p "$work_dir"
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIPPED: $*"
  exit $SKIPPED
}

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo -n)

newest_kernel_release() {
  local image release
  for image in $(ls -1 /boot/vmlinuz-* 2>/dev/null | sort -V -r); do
    release=${image#/boot/vmlinuz-}
    if [ -f "/lib/modules/$release/modules.dep" ]; then
      echo "$release"
      return 0
    fi
  done
  return 1
}

busybox_is_static() {
  [ -x /bin/busybox ] && ! ldd /bin/busybox >/dev/null 2>&1
}

install_missing_packages() {
  local missing=()
  command -v qemu-system-x86_64 >/dev/null || missing+=(qemu-system-x86)
  newest_kernel_release >/dev/null || missing+=(linux-image-amd64)
  busybox_is_static || missing+=(busybox-static)
  command -v cpio >/dev/null || missing+=(cpio)
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  if [ ${#as_root[@]} -gt 0 ] && ! sudo -n true 2>/dev/null; then
    skip "not root and no sudo without password to install ${missing[*]}"
  fi
  "${as_root[@]}" apt-get update -qq >/dev/null ||
    skip "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null ||
    skip "cannot install ${missing[*]}"
}

# Boots the machine once; the serial console goes to $log.
boot() {
  local accel=$1 seconds=$2 log=$3 extra=$4 cpu=()
  [ "$accel" = kvm ] && cpu=(-cpu host)
  : > "$log"
  timeout --kill-after=5 "$seconds" qemu-system-x86_64 \
    -accel "$accel" "${cpu[@]}" -m "$GUEST_MEMORY" -smp "$GUEST_CPUS" \
    -nodefaults -no-user-config -display none -no-reboot \
    -serial "file:$log" \
    -kernel "$kernel" -initrd "$initramfs" \
    -append "console=ttyS0 rdinit=/init panic=-1 quiet $extra" \
    >"$log.qemu" 2>&1
}

# KVM only when a short boot with it really reaches the guest's init:
# /dev/kvm can exist where the processor's virtualisation is not usable.
choose_accelerator() {
  if [ -r /dev/kvm ] && [ -w /dev/kvm ]; then
    boot kvm "$PROBE_SECONDS" "$work_dir/probe.log" "ombrel.probe"
    if grep -q "OMBREL-VM-PROBE-OK" "$work_dir/probe.log"; then
      echo kvm
      return
    fi
  fi
  echo tcg
}

install_missing_packages
command -v qemu-system-x86_64 >/dev/null || skip "qemu-system-x86_64 is not installed"
busybox_is_static || skip "no static busybox"
release=$(newest_kernel_release) || skip "no installed kernel with modules"
kernel=/boot/vmlinuz-$release
if [ ! -r "$kernel" ]; then
  "${as_root[@]}" cat "$kernel" > "$work_dir/vmlinuz" 2>/dev/null || skip "cannot read $kernel"
  kernel=$work_dir/vmlinuz
fi
echo "kernel $release, prepared in $((SECONDS - started)) s"

initramfs=$work_dir/initramfs.cpio.gz
"$here/build_initramfs.sh" "$release" "$bridge" "$check" "$scenario" "$initramfs" "$ctl" ||
  skip "cannot build the initramfs for kernel $release"

accel=$(choose_accelerator)
slack_ms=$SLACK_MS_TCG
[ "$accel" = kvm ] && slack_ms=$SLACK_MS_KVM
remaining=$((BUDGET_SECONDS - (SECONDS - started)))
[ "$remaining" -gt 30 ] || skip "no time left to boot after the preparation"
echo "booting with $accel, at most $remaining s"

log=$work_dir/serial.log
boot_started=$SECONDS
boot "$accel" "$remaining" "$log" "ombrel.slack_ms=$slack_ms"
qemu_status=$?
tr -d '\r' < "$log" > "$log.clean"
echo "machine ran $((SECONDS - boot_started)) s (qemu status $qemu_status)"

if ! grep -q "OMBREL-VM-BOOTED" "$log.clean"; then
  echo "--- qemu:"; cat "$log.qemu"; echo "--- console:"; tail -n 40 "$log.clean"
  skip "the machine never reached its init: qemu cannot run here"
fi
grep -E '^(PASS|FAIL|NOTE) ' "$log.clean"
summary=$(grep -E '^VM-CHECK-SUMMARY ' "$log.clean" | tail -n 1)
if [ -z "$summary" ]; then
  echo "--- console (no summary):"; tail -n 60 "$log.clean"
  echo "FAILED: the check did not finish"
  exit 1
fi
passed=$(sed -E 's/.*passed=([0-9]+).*/\1/' <<<"$summary")
failed=$(grep -cE '^FAIL ' "$log.clean")
exit_line=$(grep -E '^OMBREL-VM-EXIT ' "$log.clean" | tail -n 1)
echo "vm check: $passed passed, $failed failed ($accel, $((SECONDS - started)) s in all)"
if [ "$failed" -ne 0 ] || [ "$passed" -eq 0 ] || [ "$exit_line" != "OMBREL-VM-EXIT 0" ]; then
  echo "FAILED"
  exit 1
fi
echo "PASSED"
