#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the guest's initramfs: static busybox, the HID modules of one
# installed kernel with their dependencies, the bridge and the check with the
# shared libraries they load, the C.UTF-8 locale and the test scenario.
# Usage: build_initramfs.sh RELEASE BRIDGE CHECK SCENARIO OUTPUT [CTL]
set -euo pipefail

release=$1 bridge=$2 check=$3 scenario=$4 output=$5 ctl=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
module_dir=/lib/modules/$release
# In the order the guest inserts them: the core, its generic driver, uhid.
wanted_modules=(hid hid-generic uhid)

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root"/{bin,dev,proc,sys,run,tmp,modules}

cp /bin/busybox "$root/bin/busybox"
for applet in sh mount mkdir insmod poweroff grep cat echo; do
  ln -s busybox "$root/bin/$applet"
done
install -m 0755 "$here/init.sh" "$root/init"
cp "$scenario" "$root/vm_scenario.json"

# Module paths as modules.dep names them, relative to the module directory.
declare -A placed=()
order=()
dependencies_of() {
  grep -E "^[^:]*/$1\.ko(\.[a-z]+)?:" "$module_dir/modules.dep" | head -n 1
}
place_module() {
  local relative=$1
  [ -n "${placed[$relative]:-}" ] && return 0
  local line deps dep
  line=$(grep -E "^$relative:" "$module_dir/modules.dep")
  deps=${line#*:}
  # modules.dep lists the deepest dependency last; it goes in first.
  local reversed=()
  for dep in $deps; do reversed=("$dep" "${reversed[@]}"); done
  for dep in "${reversed[@]}"; do place_module "$dep"; done
  local name
  name=$(basename "$relative")
  case "$name" in
    *.ko.xz) xz -dc "$module_dir/$relative" > "$root/modules/${name%.xz}"; name=${name%.xz} ;;
    *.ko.zst) zstd -qdc "$module_dir/$relative" > "$root/modules/${name%.zst}"; name=${name%.zst} ;;
    *.ko.gz) gzip -dc "$module_dir/$relative" > "$root/modules/${name%.gz}"; name=${name%.gz} ;;
    *) cp "$module_dir/$relative" "$root/modules/$name" ;;
  esac
  placed[$relative]=1
  order+=("$name")
}
for module in "${wanted_modules[@]}"; do
  line=$(dependencies_of "$module" || true)
  if [ -n "$line" ]; then
    place_module "${line%%:*}"
  elif grep -qE "/$module\.ko$" "$module_dir/modules.builtin"; then
    echo "$module is built into the kernel"
  else
    echo "the kernel $release has no module $module" >&2
    exit 1
  fi
done
printf '%s\n' "${order[@]}" > "$root/modules/order"

# Each program and every shared library the loader would map for it.
copy_with_libraries() {
  local program=$1 target=$2 library
  cp "$program" "$root/bin/$target"
  for library in $(ldd "$program" | grep -oE '/[^ ]+\.so[^ ]*'); do
    mkdir -p "$root$(dirname "$library")"
    cp -L "$library" "$root$library"
  done
}
copy_with_libraries "$bridge" ombrel-uhid
copy_with_libraries "$check" ombrel-vm-check
[ -n "$ctl" ] && copy_with_libraries "$ctl" ombrelctl

if [ -d /usr/lib/locale/C.utf8 ]; then
  mkdir -p "$root/usr/lib/locale"
  cp -r /usr/lib/locale/C.utf8 "$root/usr/lib/locale/"
else
  echo "no C.UTF-8 locale in /usr/lib/locale: product names stay ASCII-only" >&2
fi

(cd "$root" && find . | cpio -o -H newc --quiet) | gzip -1 > "$output"
echo "modules: ${order[*]}"
