#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the built .deb files with apt into a fresh Debian 12 root made by
`debootstrap --variant=minbase` from the archive this machine's apt uses, runs
the installed tools there as an ordinary user, then purges the packages and
checks that nothing of them is left. Exits 77, saying why, where debootstrap
cannot run (not root, not installed, no archive reachable)."""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SUITE = "bookworm"
# The release and its point updates and security fixes, as apt here sees them.
SUITES = (SUITE, f"{SUITE}-updates", f"{SUITE}-security")
SKIPPED = 77
USER = "desk"
OPTIONS = None
ROOT = None


class CannotRun(Exception):
    """Debootstrap or the archive is out of reach here: the test is skipped."""


def run(command, timeout=900, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout, **kwargs)


def in_root(command, user=None, timeout=900):
    """Runs a command chrooted into the root, with /proc, /dev and the cached
    packages mounted in a private mount namespace, so nothing stays mounted
    once it ends."""
    userspec = ["--userspec", f"{USER}:{USER}"] if user else []
    environment = ["env", "-i", "PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C.UTF-8",
                   "DEBIAN_FRONTEND=noninteractive",
                   f"HOME=/home/{USER}" if user else "HOME=/root"]
    mounts = (f'mount -t proc proc "{ROOT}/proc" && mount --bind /dev "{ROOT}/dev" && '
              f'mount --bind "{OPTIONS.cache}/archives" "{ROOT}/var/cache/apt/archives" && '
              f'exec chroot {" ".join(userspec)} "{ROOT}" "$@"')
    return run(["unshare", "--mount", "--propagation", "private", "sh", "-c", mounts, "sh",
                *environment, *command], timeout=timeout)


def checked_in_root(command, user=None, timeout=900):
    result = in_root(command, user=user, timeout=timeout)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(command)} ended with {result.returncode}:\n"
                             f"{result.stdout}{result.stderr}")
    return result


def mirrors(suite):
    """The URIs of this machine's apt source for the suite, none if it has none."""
    listed = run([str(OPTIONS.source / "scripts" / "debian_mirror.sh"), suite])
    return listed.stdout.split() if listed.returncode == 0 else []


def base_root_tarball():
    """A minbase root of the release from this machine's archive, kept in the
    build tree: debootstrap runs once per archive address."""
    archive = mirrors(SUITE)
    if not archive:
        raise CannotRun(f"no apt source of type deb for {SUITE} on this machine")
    key = hashlib.sha256(archive[0].encode()).hexdigest()[:12]
    tarball = OPTIONS.cache / f"{SUITE}-minbase-{key}.tar"
    if tarball.is_file():
        return tarball
    OPTIONS.cache.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=OPTIONS.cache) as scratch:
        root = Path(scratch) / "root"
        made = run(["debootstrap", "--variant=minbase", SUITE, str(root), archive[0]],
                   timeout=1800)
        if made.returncode != 0:
            raise CannotRun(f"debootstrap from {archive[0]} failed:\n"
                            + (made.stdout + made.stderr)[-2000:])
        # The downloaded packages are installed now; the lists speed up apt-get update.
        for package in (root / "var/cache/apt/archives").glob("*.deb"):
            package.unlink()
        partial = tarball.with_suffix(".partial")
        subprocess.run(["tar", "--numeric-owner", "-C", str(root), "-cf", str(partial), "."],
                       check=True)
        partial.rename(tarball)
    return tarball


def prepare_root():
    global ROOT
    tarball = base_root_tarball()
    # The packages apt fetches into the root are kept for the next run too.
    (OPTIONS.cache / "archives" / "partial").mkdir(parents=True, exist_ok=True)
    ROOT = OPTIONS.work / "root"
    shutil.rmtree(ROOT, ignore_errors=True)
    ROOT.mkdir(parents=True)
    subprocess.run(["tar", "--numeric-owner", "-C", str(ROOT), "-xf", str(tarball)], check=True)
    lines = [f"deb {uri} {suite} main" for suite in SUITES for uri in mirrors(suite)]
    (ROOT / "etc/apt/sources.list").write_text("\n".join(lines) + "\n", encoding="utf-8")
    shutil.copyfile("/etc/resolv.conf", ROOT / "etc/resolv.conf")
    # Nothing a package installs may start a service in the root.
    policy = ROOT / "usr/sbin/policy-rc.d"
    policy.write_text("#!/bin/sh\nexit 101\n", encoding="utf-8")
    policy.chmod(0o755)
    debs = ROOT / "tmp/debs"
    debs.mkdir(parents=True)
    for deb in OPTIONS.debs.glob("*.deb"):
        shutil.copy(deb, debs)
    updated = in_root(["apt-get", "update", "-qq"], timeout=600)
    if updated.returncode != 0:
        raise CannotRun(f"apt-get update in the root failed:\n{updated.stdout}{updated.stderr}")
    checked_in_root(["useradd", "--create-home", USER])


# What apt, dpkg and the users write as they work, not what a package leaves.
# systemd, which Qt's dependencies bring into a minbase root, leaves its machine
# ID and state folders behind when purged, as it does on any system.
VOLATILE = ("home/", "root/", "tmp/", "run/", "var/cache/", "var/log/", "var/lib/apt/",
            "var/lib/dpkg/", "etc/ld.so.cache",
            "etc/machine-id", "etc/mtab", "var/lib/private/", "var/lib/systemd/")


def system_files():
    """Every path of the root outside the folders that change with any use."""
    paths = set()
    for folder, subfolders, files in os.walk(ROOT):
        for name in subfolders + files:
            path = os.path.relpath(os.path.join(folder, name), ROOT)
            if not (path + "/").startswith(VOLATILE) and not path.startswith(VOLATILE):
                paths.add(path)
    return paths


def deb(package):
    found = sorted(OPTIONS.debs.glob(f"{package}_*.deb"))
    if len(found) != 1:
        raise AssertionError(f"expected one {package}_*.deb in {OPTIONS.debs}, found {found}")
    return found[0]


def installed(package):
    status = in_root(["dpkg-query", "-W", "-f", "${db:Status-Status}", package])
    return status.returncode == 0 and status.stdout == "installed"


class FreshRoot(unittest.TestCase):
    """One sequence, as an administrator and then a user meet the package."""

    def test_install_use_and_purge(self):
        version = run(["dpkg-deb", "-f", str(deb("ombrel")), "Version"]).stdout.strip()
        before = system_files()
        checked_in_root(["apt-get", "install", "-y", "-q", f"/tmp/debs/{deb('ombrel').name}"])
        self.assertTrue(installed("ombrel"))
        self.assertFalse(installed("ombrel-uhid"), "the developer bridge was pulled in")

        with self.subTest("the installed tools run as a user"):
            self.assertEqual(checked_in_root(["ombrel", "--version"], user=True).stdout,
                             f"ombrel {version}\n")
            state = json.loads(checked_in_root(["ombrelctl", "--simulate", "show", "--json"],
                                               user=True).stdout)
            # One document for every command: the devices it ran on, each with its result.
            self.assertEqual(state["tool"], "ombrelctl")
            self.assertEqual([entry["device"]["path"] for entry in state["devices"]],
                             ["/dev/hidraw-virtual-1"])
            self.assertIsNone(state["devices"][0]["error"])
            ready = checked_in_root(["ombrel", "--simulate", "--exit-when-ready",
                                     "-platform", "offscreen"], user=True, timeout=120)
            self.assertEqual(ready.stdout.split(), ["ready"])

        with self.subTest("the history module, its charts and fonts draw a report"):
            checked_in_root(["ombrelctl", "--simulate", "--device=1", "measurements",
                             "download", "--format=csv"], user=True)
            checked_in_root(["ombrel", "--export-history=/tmp/report.pdf"], user=True,
                            timeout=120)
            self.assertEqual((ROOT / "tmp/report.pdf").read_bytes()[:5], b"%PDF-")

        with self.subTest("the printed udev rule is the installed one"):
            printed = checked_in_root(["ombrel", "--print-udev-rule"], user=True).stdout
            self.assertEqual(printed, (ROOT / "usr/lib/udev/rules.d/70-ombrel.rules")
                             .read_text(encoding="utf-8"))

        checked_in_root(["apt-get", "install", "-y", "-q",
                         f"/tmp/debs/{deb('ombrel-uhid').name}"])
        self.assertIn("/dev/uhid", checked_in_root(["ombrel-uhid", "--help"], user=True).stdout)

        owned = {}
        for package in ("ombrel", "ombrel-uhid"):
            # dpkg names the root folder "/.", which stays whatever is purged.
            listed = checked_in_root(["dpkg", "-L", package]).stdout.splitlines()
            owned[package] = [path for path in listed if os.path.normpath(path) != "/"]
        checked_in_root(["apt-get", "purge", "-y", "-q", "ombrel", "ombrel-uhid"])

        for package, paths in owned.items():
            with self.subTest("nothing is left", package=package):
                self.assertFalse(installed(package))
                self.assertEqual(list((ROOT / "var/lib/dpkg/info").glob(f"{package}.*")), [])
                left = [path for path in paths if os.path.lexists(ROOT / path.lstrip("/"))
                        and not self.kept_for_another_package(path)]
                self.assertEqual(left, [])

        with self.subTest("with what it pulled in, it leaves the system as it was"):
            checked_in_root(["apt-get", "autoremove", "--purge", "-y", "-q"])
            self.assertEqual(sorted(system_files() - before), [])

    def kept_for_another_package(self, path):
        """A folder the package shared with another one stays, as dpkg leaves it."""
        if not (ROOT / path.lstrip("/")).is_dir():
            return False
        return in_root(["dpkg-query", "-S", path]).returncode == 0


def main():
    global OPTIONS
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--debs", type=Path, required=True, help="folder of the built .deb files")
    parser.add_argument("--source", type=Path, required=True, help="the source tree")
    parser.add_argument("--work", type=Path, required=True,
                        help="scratch folder for the root, and its cached tarball")
    OPTIONS = parser.parse_args()
    OPTIONS.cache = OPTIONS.work / "cache"
    if os.geteuid() != 0:
        print("package install test: SKIPPED, debootstrap and chroot need root")
        return SKIPPED
    for tool in ("debootstrap", "unshare", "chroot"):
        if shutil.which(tool) is None:
            print(f"package install test: SKIPPED, {tool} is not installed")
            return SKIPPED
    try:
        prepare_root()
    except CannotRun as reason:
        print(f"package install test: SKIPPED, {reason}")
        return SKIPPED
    suite = unittest.TestLoader().loadTestsFromTestCase(FreshRoot)
    passed = unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful()
    if passed:
        shutil.rmtree(ROOT, ignore_errors=True)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
