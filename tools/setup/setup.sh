# Shared by ./play and ./check. Each step does nothing when its work is already done.

cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that you have what tools/setup/packages.txt lists." >&2
    return
  fi
  local package missing=() as_root=()
  for package in $(grep -v '^#' tools/setup/packages.txt); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
  cmake --build --preset "$1" --target "${2:-all}" >&2
}
