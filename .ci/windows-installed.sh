#!/usr/bin/env bash
# What an integrator unpacks: each ZIP in one folder of its own name, with the
# licence; each module's with the README for the person installing it and the
# command reference, the SDK's with its own README; and the console finds the
# modules with no --module, after `cmake --install` and with the ZIPs unpacked
# side by side, as INSTALL.txt says.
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
extras=TavixStringExtras-2.0-windows-x64
sdk=TavixCore-sdk-2.0-windows-x64
for package in $module $extras; do
  expect "$package's README is the installer's" '^## Installing it$' \
    "$(unzip -p "$build/$package.zip" "$package/README.md")"
  expect "$package carries the command reference" '^# TavixStringExtras.hll: ' \
    "$(unzip -p "$build/$package.zip" "$package/commands.md")"
done
expect "INSTALL.txt says how to check the module" 'tavix-host.exe --module .*TavixStringCmds.hll --list' \
  "$(unzip -p "$build/$module.zip" "$module/INSTALL.txt")"
expect "the SDK's README says what the console is, and what the SDK stands in for" \
  'stand-in.*|tavix-host.exe`: a console' "$(unzip -p "$build/$sdk.zip" "$sdk/README.md")"

cmake --install "$build" --prefix "$work/installed" >/dev/null
expect "the installed console finds both modules" '^3 "ABC"$' \
  "$("${wine[@]}" "$work/installed/bin/tavix-host.exe" -e 'strLength abc' -e 'strUpper abc' 2>&1 | tr '\n' ' ' | sed 's/ $//')"
mkdir "$work/unpacked"
for zip in "$build"/*.zip; do unzip -q "$zip" -d "$work/unpacked"; done
expect "the console of the SDK's ZIP finds the modules' ZIPs beside it" '^4 "ABCD"$' \
  "$("${wine[@]}" "$work/unpacked/$sdk/bin/tavix-host.exe" -e 'strLength abcd' -e 'strUpper abcd' 2>&1 | tr '\n' ' ' | sed 's/ $//')"
rm -r "$work/unpacked/$extras"
expect "without TavixStringExtras's ZIP, its commands are said to be missing" \
  'strUpper is in TavixStringExtras.hll; it is not loaded' \
  "$("${wine[@]}" "$work/unpacked/$sdk/bin/tavix-host.exe" -e 'strUpper abcd' 2>&1 || true)"
rm -r "$work/unpacked/$module"
expect "a console without its module says where it looked, and what to do" \
  'cannot find TavixStringCmds.hll in .*; give --module PATH$' \
  "$("${wine[@]}" "$work/unpacked/TavixCore-sdk-2.0-windows-x64/bin/tavix-host.exe" -e 'strLength a' 2>&1 || true)"
exit $failed
