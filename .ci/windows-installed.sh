#!/usr/bin/env bash
# What an integrator unpacks: each ZIP in one folder of its own name, with the
# licence; the module's with the README for the person installing it; and the
# console finds its module with no --module, after `cmake --install` and with
# the module's and the SDK's ZIPs unpacked side by side, as INSTALL.txt says.
#   windows-installed.sh WINDOWS-BUILD WORK-FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d "$2/windows-installed.XXXXXX")
wine=(env WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= wine)
failed=0
expect() {  # WHAT PATTERN TEXT
  if grep -qE "$2" <<<"$3"; then
    echo "ok: $1"
  else
    printf 'FAILED: %s\n  expected to match: %s\n  got: %s\n' "$1" "$2" "$3"
    failed=1
  fi
}

for zip in "$build"/*.zip; do
  name=$(basename "$zip" .zip)
  expect "$name holds one folder, $name/" "^$name/\$" "$(unzip -Z1 "$zip" | cut -d/ -f1 | sort -u)/"
  expect "$name holds the licence" "^$name/LICENSE\$" "$(unzip -Z1 "$zip")"
done
module=TavixStringCmds-2.0-windows-x64
expect "the module's README is the installer's" '^## Installing it$' \
  "$(unzip -p "$build/$module.zip" "$module/README.md")"
expect "INSTALL.txt says how to check the module" 'tavix-host.exe --module .*TavixStringCmds.hll --list' \
  "$(unzip -p "$build/$module.zip" "$module/INSTALL.txt")"

cmake --install "$build" --prefix "$work/installed" >/dev/null
expect "the installed console finds its module" '^3$' \
  "$("${wine[@]}" "$work/installed/bin/tavix-host.exe" -e 'strLength abc' 2>&1)"
mkdir "$work/unpacked"
for zip in "$build"/*.zip; do unzip -q "$zip" -d "$work/unpacked"; done
expect "the console of the SDK's ZIP finds the module's ZIP beside it" '^4$' \
  "$("${wine[@]}" "$work/unpacked/TavixCore-sdk-2.0-windows-x64/bin/tavix-host.exe" -e 'strLength abcd' 2>&1)"
rm -r "$work/unpacked/$module"
expect "a console without its module says where it looked, and what to do" \
  'cannot find TavixStringCmds.hll in .*; give --module PATH$' \
  "$("${wine[@]}" "$work/unpacked/TavixCore-sdk-2.0-windows-x64/bin/tavix-host.exe" -e 'strLength a' 2>&1 || true)"
exit $failed
