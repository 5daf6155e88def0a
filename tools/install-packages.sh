#!/usr/bin/env bash
# Installs whichever packages of packages.txt this Debian machine lacks.
set -euo pipefail
cd "$(dirname "$0")"

wanted=$(grep -v '^#' packages.txt)
if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of tools/packages.txt are installed." >&2
    exit 0
fi

missing=()
for package in $wanted; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
# The emblems come from npm, which many machines have from elsewhere.
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
