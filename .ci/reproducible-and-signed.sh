#!/usr/bin/env bash
# Builds one commit twice, from two checkouts in two folders (one with a
# space in its path), with one SOURCE_DATE_EPOCH but another time zone and
# umask, and fails unless the results are the same byte for byte: the Linux
# modules, and the Windows binaries, their PDBs and the four ZIPs. Then signs the Windows binaries with a throwaway self-signed
# certificate and verifies each, and shows that signing fails loudly, before
# anything is packed: a certificate without its key, an expired certificate,
# a key that is not the certificate's.
#   reproducible-and-signed.sh WORK-FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d "$1/repro.XXXXXX")
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
zips=(TavixStringCmds-2.0-windows-x64.zip TavixStringExtras-2.0-windows-x64.zip
  TavixStringCmds-2.0-windows-x64-symbols.zip TavixCore-sdk-2.0-windows-x64.zip)

same() {  # FILE-A FILE-B
  cmp "$1" "$2" || { echo "not reproducible: $1 and $2 differ"; exit 1; }
}

for build in one:UTC:022 two:Asia/Kolkata:077; do
  IFS=: read -r name zone mask <<<"$build"
  checkout="$work/checkout $name"
  mkdir -p "$checkout"
  git ls-files -z | xargs -0 cp --parents -t "$checkout"
  (
    umask "$mask"
    export TZ=$zone
    cd "$checkout"
    cmake --preset default -B "$work/linux-$name" >/dev/null
    cmake --build "$work/linux-$name" --target TavixStringCmds TavixStringExtras >/dev/null
    cmake --preset windows -B "$work/windows-$name" >/dev/null
    cmake --build "$work/windows-$name" >/dev/null
    cd "$work/windows-$name" && cpack >/dev/null
  )
done
same "$work"/linux-{one,two}/bin/TavixStringCmds.hll
same "$work"/linux-{one,two}/bin/TavixStringExtras.hll
for file in bin/TavixStringCmds.hll bin/TavixStringExtras.hll bin/TavixCore.dll bin/tavix-host.exe \
  bin/TavixStringCmds.pdb bin/TavixStringExtras.pdb bin/TavixCore.pdb bin/tavix-host.pdb \
  "${zips[@]}" "${zips[@]/%/.sha256}"; do
  same "$work/windows-one/$file" "$work/windows-two/$file"
done
echo "reproducible across checkout folders, time zones and umasks: the Linux modules, the Windows binaries and PDBs, the ZIPs and their sums"

certificate() {  # NAME NOT-BEFORE NOT-AFTER: a self-signed code-signing certificate and its key
  local folder="$work/ca-$1"
  mkdir "$folder"
  touch "$folder/index.txt"
  printf '[ca]\ndefault_ca = signing\n[signing]\ndatabase = %s/index.txt\nnew_certs_dir = %s\nserial = %s/serial\ndefault_md = sha256\npolicy = anything\nx509_extensions = code\n[anything]\ncommonName = supplied\n[code]\nextendedKeyUsage = codeSigning\n' \
    "$folder" "$folder" "$folder" >"$folder/ca.conf"
  openssl rand -hex 8 >"$folder/serial"
  openssl req -new -newkey rsa:2048 -nodes -subj "/CN=TavixStringCmds CI signing" \
    -keyout "$work/$1-key.pem" -out "$folder/request.pem" 2>/dev/null
  openssl ca -batch -config "$folder/ca.conf" -selfsign -keyfile "$work/$1-key.pem" \
    -in "$folder/request.pem" -out "$work/$1-cert.pem" -startdate "$2" -enddate "$3" 2>/dev/null
}
day() { date -u -d "$1" +%Y%m%d%H%M%SZ; }
certificate good "$(day yesterday)" "$(day tomorrow)"
certificate expired "$(day '-3 days')" "$(day '-2 days')"
certificate other "$(day yesterday)" "$(day tomorrow)"

refused() {  # WHAT PATTERN VARIABLES...: cpack must fail, saying PATTERN, and leave no ZIP,
  local what=$1 pattern=$2  # not even one of the run before
  shift 2
  local said
  if said=$(cd "$work/windows-one" && env "$@" cpack 2>&1); then
    echo "FAILED: $what: cpack succeeded"
    exit 1
  fi
  grep -qE "$pattern" <<<"$said" || { printf 'FAILED: %s: cpack did not say %s\n%s\n' "$what" "$pattern" "$said"; exit 1; }
  if compgen -G "$work/windows-one/*.zip" >/dev/null; then
    echo "FAILED: $what: cpack packed"
    exit 1
  fi
  echo "ok: $what"
}
refused "a certificate without its key" 'give both TAVIX_SIGN_CERT and TAVIX_SIGN_KEY' \
  TAVIX_SIGN_CERT="$work/good-cert.pem"
refused "a key without its certificate" 'give both TAVIX_SIGN_CERT and TAVIX_SIGN_KEY' \
  TAVIX_SIGN_KEY="$work/good-key.pem"
refused "an expired certificate" 'does not verify' \
  TAVIX_SIGN_CERT="$work/expired-cert.pem" TAVIX_SIGN_KEY="$work/expired-key.pem"
refused "a key that is not the certificate's" 'cannot sign|does not verify' \
  TAVIX_SIGN_CERT="$work/good-cert.pem" TAVIX_SIGN_KEY="$work/other-key.pem"

(cd "$work/windows-one" &&
  TAVIX_SIGN_CERT="$work/good-cert.pem" TAVIX_SIGN_KEY="$work/good-key.pem" cpack >/dev/null &&
  sha256sum -c ./*.zip.sha256 >/dev/null)
mkdir "$work/signed"
for zip in TavixStringCmds-2.0-windows-x64.zip TavixStringExtras-2.0-windows-x64.zip \
  TavixCore-sdk-2.0-windows-x64.zip; do
  unzip -q -o "$work/windows-one/$zip" -d "$work/signed"
done
for binary in TavixStringCmds-2.0-windows-x64/TavixStringCmds.hll \
  TavixStringExtras-2.0-windows-x64/TavixStringExtras.hll \
  TavixCore-sdk-2.0-windows-x64/bin/TavixCore.dll TavixCore-sdk-2.0-windows-x64/bin/tavix-host.exe; do
  osslsigncode verify -CAfile "$work/good-cert.pem" -in "$work/signed/$binary" >/dev/null ||
    { echo "signature does not verify: $binary"; exit 1; }
done
WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= wine \
  "$work/signed/TavixCore-sdk-2.0-windows-x64/bin/tavix-host.exe" --check docs/commands.md
echo "signed: the modules, TavixCore and the console verify, and run"
