#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build and test both programs, and xdg-open (xdg-utils),
# through which aerovia's "Ayuda" opens its guide. Safe to re-run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  qtbase5-dev libqt5charts5-dev
  libvtk9-dev libvtk9-qt-dev libopenmpi-dev
  libpolyclipping-dev libpugixml-dev
  xvfb xauth libgl1-mesa-dri
  xdg-utils
)

# apt-get, waiting up to 20 minutes for the package lock instead of failing at once.
apt_con_espera() {
  local intento salida
  for intento in $(seq 1 120); do
    if salida="$(apt-get -o DPkg::Lock::Timeout=10 "$@" 2>&1)"; then
      printf '%s\n' "$salida"
      return 0
    fi
    if ! grep -qE 'Could not get lock|Unable to lock|is another process using it' <<<"$salida"; then
      printf '%s\n' "$salida" >&2
      return 1
    fi
    [ "$intento" -eq 1 ] && echo "install-deps: waiting for the package lock held by another process..." >&2
    sleep 10
  done
  echo "install-deps: the package lock is still held after 20 minutes" >&2
  return 1
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: run as root to install: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  # A fresh machine's automatic updates hold the package lock for a while: wait for it.
  apt_con_espera update
  apt_con_espera install -y --no-install-recommends "${missing[@]}"
fi
