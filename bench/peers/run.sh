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
# The same three runs as `compare`, from the harness beside it, except where our 'a' key is:
# the title strip is part of the keyboard's window, so the key sits 16 px lower than the
# offset that `compare` clicks (which would hit 'q').
harness=$(cd "$(dirname "$compare")" && pwd)/peerbench.py
bin=$(readlink -f "${1:-build/stage/bin/orvanta}")
out=${2:-build/peerbench}
mkdir -p "$out"
pb() { python3 "$harness" run --out "$out" "$@"; }
pb --name orvanta --class orvanta --key 56,142 --phases startup,keys -- "$bin"
pb --name xvkbd --class xvkbd --key 78,112 --phases startup,keys -- xvkbd
pb --name matchbox-keyboard --wm-name Keyboard --key 116,162 --phases startup,keys -- matchbox-keyboard
python3 "$harness" table "$out"/orvanta.json "$out"/xvkbd.json "$out"/matchbox-keyboard.json
