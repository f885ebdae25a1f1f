#!/bin/sh
# Installs the Debian packages the build and the tests need, when missing.
set -eu
packages="cmake g++ clang make ninja-build pkg-config libncurses-dev googletest libgtest-dev libbenchmark-dev tmux libcli11-dev libtomlplusplus-dev libcsv-dev zlib1g-dev libqpdf-dev poppler-utils qpdf python3 dpkg-dev file groff-base"
missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing" >&2
if [ "$(id -u)" -eq 0 ]; then run=""; else run="sudo"; fi
$run apt-get update -qq
DEBIAN_FRONTEND=noninteractive $run apt-get install -y -qq --no-install-recommends $missing >/dev/null
