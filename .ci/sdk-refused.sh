#!/usr/bin/env bash
# The module built alone fails loudly, early, where an SDK does not fit: a
# reconfigure with another TAVIXCORE_ROOT searches it afresh (and a root that
# does not exist stops it), and an SDK built for the other platform is
# refused, through either way of finding it. The README's commands for the
# module alone against the Windows SDK work as written, and the windows
# preset works from a folder whose path holds a space.
#   sdk-refused.sh LINUX-BUILD WINDOWS-BUILD WORK-FOLDER
set -euo pipefail
linux=$1
windows=$2
work=$(mktemp -d "$3/sdk-refused.XXXXXX")
cd "$(dirname "$0")/.."
failed=0
fails() {  # WHAT PATTERN COMMAND...: the command must fail, saying PATTERN
  local what=$1 pattern=$2
  shift 2
  local said
  if said=$("$@" 2>&1); then
    echo "FAILED: $what: it succeeded"
    failed=1
  elif ! grep -qE "$pattern" <<<"$said"; then
    printf 'FAILED: %s: it did not say %s\n%s\n' "$what" "$pattern" "$said"
    failed=1
  else
    echo "ok: $what"
  fi
}

cmake --install "$linux" --prefix "$work/linux-sdk" >/dev/null
cmake --install "$windows" --prefix "$work/windows-sdk" >/dev/null
configure=(-S module -G Ninja -DCMAKE_BUILD_TYPE=Release)

fails "a Linux build against the Windows SDK's files" 'built for Windows .*this build is for Linux' \
  cmake "${configure[@]}" -B "$work/linux-on-windows" -DTAVIXCORE_ROOT="$work/windows-sdk"
fails "a Linux build against the Windows SDK's package" 'built for Windows, and this build is for Linux' \
  cmake "${configure[@]}" -B "$work/linux-on-windows-package" -DCMAKE_PREFIX_PATH="$work/windows-sdk"
fails "a Windows build against the Linux SDK's files" 'built for Linux .*this build is for Windows' \
  cmake "${configure[@]}" -B "$work/windows-on-linux" --toolchain "$PWD/cmake/msabi.cmake" \
  -DTAVIXCORE_ROOT="$work/linux-sdk"

cmake "${configure[@]}" -B "$work/again" -DTAVIXCORE_ROOT="$work/linux-sdk" >/dev/null
fails "a reconfigure with a root that does not exist" 'Could NOT find TavixCore' \
  cmake "${configure[@]}" -B "$work/again" -DTAVIXCORE_ROOT="$work/nothing-here"

# The README's commands, as written, from the checkout's root.
commands=$(sed -n '/^```sh module-alone-windows$/,/^```$/p' README.md | sed -e '1d' -e '$d' \
  -e "s|/opt/tavixcore-windows|$work/readme-sdk|g" -e "s|build/module-windows|$work/readme-module|g")
[ -n "$commands" ] || { echo "FAILED: the README has no module-alone-windows block"; failed=1; }
cmake --install "$windows" --prefix "$work/readme-sdk" >/dev/null
if bash -euo pipefail -c "$commands" >"$work/readme.log" 2>&1 && [ -f "$work/readme-module/TavixStringCmds.hll" ] &&
  [ -f "$work/readme-module/TavixStringExtras.hll" ]; then
  echo "ok: the README's commands for the module alone against the Windows SDK"
else
  cat "$work/readme.log"
  echo "FAILED: the README's commands for the module alone against the Windows SDK"
  failed=1
fi

# The windows preset from a folder whose path holds a space.
spaced="$work/a folder/TavixStringCmds"
mkdir -p "$spaced"
git ls-files -z | xargs -0 cp --parents -t "$spaced"
if (cd "$spaced" && cmake --preset windows >"$work/spaced.log" 2>&1 &&
  cmake --build --preset windows --target TavixStringCmds >>"$work/spaced.log" 2>&1); then
  echo "ok: the windows preset from a path with a space"
else
  tail -20 "$work/spaced.log"
  echo "FAILED: the windows preset from a path with a space"
  failed=1
fi
exit $failed
