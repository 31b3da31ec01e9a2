#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tools and Qt when they are missing (Debian and Ubuntu).
# Sourced by run.sh and test.sh.

# What the suite needs beyond the build: its packaging tests check the
# AppStream metainfo (appstream), the desktop entry (desktop-file-utils),
# the man pages (man-db, groff-base), every file's licence (reuse) and the
# Debian package (lintian); cpack's Debian package needs dpkg-shlibdeps
# (dpkg-dev) and file; the firmware tests compile the ZMK keymap with dtc
# (device-tree-compiler); the translation test builds its German sample
# with lrelease (qt6-l10n-tools), and Qt's CMake functions for it come with
# qt6-tools-dev, which also gives the target that remakes the translation
# template. test.sh passes these to chordmap_setup.
# shellcheck disable=SC2034
CHORDMAP_TEST_PACKAGES=(appstream desktop-file-utils man-db groff-base dpkg-dev file device-tree-compiler
    reuse lintian qt6-l10n-tools qt6-tools-dev)

chordmap_missing_packages() {
    local pkgs=("$@") missing=()
    for p in "${pkgs[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    echo "${missing[@]:-}"
}

chordmap_setup() {
    local pkgs=(cmake g++ make qt6-base-dev qt6-svg-dev libsqlite3-dev "$@")
    if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
        for tool in cmake g++; do
            if ! command -v "$tool" >/dev/null 2>&1; then
                echo "chordmap: this is not a Debian or Ubuntu system." >&2
                echo "Please install: ${pkgs[*]} (or your system's equivalents), then run this again." >&2
                exit 1
            fi
        done
        return 0
    fi
    local missing
    missing=$(chordmap_missing_packages "${pkgs[@]}")
    if [ -n "$missing" ]; then
        local sudo=""
        if [ "$(id -u)" -ne 0 ]; then
            if command -v sudo >/dev/null 2>&1; then
                sudo="sudo"
            else
                echo "chordmap: please install as root: $missing" >&2
                exit 1
            fi
        fi
        echo "chordmap: installing $missing"
        $sudo apt-get update -qq
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
    fi
}

chordmap_jobs() {
    nproc 2>/dev/null || echo 2
}
