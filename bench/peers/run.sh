#!/usr/bin/env bash
# Measures the built keyboard beside xvkbd and matchbox-keyboard in one run (start-up,
# memory, idle CPU, click-to-key latency) and prints the table. Installs the two peers and
# what the harness needs when they are missing; they are not part of scripts/install-deps.
#   usage: bench/peers/run.sh [BINARY] [OUTDIR]     (from the project root, after a build)
set -euo pipefail
cd "$(dirname "$0")/../.."
compare=${ORVANTA_PEERBENCH:-../shared/tools/peerbench/compare}
needed=(xvkbd matchbox-keyboard xvfb openbox xdotool x11-utils imagemagick dbus-daemon gcc
        libx11-dev libxi-dev)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
exec "$compare" "${1:-build/stage/bin/orvanta}" "${2:-build/peerbench}"
