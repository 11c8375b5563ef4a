#!/usr/bin/env bash
# Installs the Debian packages Tabulo needs when any is missing. Usage: deps.sh build|test
# Runs apt-get update first only when something has to be installed; uses sudo unless root.
set -euo pipefail

build_packages=(cmake g++ make libbenchmark-dev libgtest-dev qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n fonts-liberation)
test_packages=("${build_packages[@]}" clang-format locales dpkg-dev file desktop-file-utils xvfb xauth openbox x11-utils texlive-latex-base)

case "${1:-build}" in
  build) wanted=("${build_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 build|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The locale tests need a decimal-comma locale; generate pt_BR.UTF-8 once.
if [ "${1:-build}" = test ] && ! locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$'; then
  as_root sed -i 's/^# *pt_BR.UTF-8 UTF-8/pt_BR.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^pt_BR.UTF-8 UTF-8' /etc/locale.gen || echo 'pt_BR.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen
fi
