# Shared set-up of ./run and ./check: installs missing Debian packages, configures and builds.
# Sourced, not run. Everything it prints goes to standard error.

QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

qv_install_packages() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$QV_ROOT/packages.txt"
  ((${#missing[@]} == 0)) && return 0
  echo "Installing: ${missing[*]}" >&2
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q >&2 || return 1
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
}

# The compiler cache is shared by every checkout of the project on this machine.
qv_cache_env() {
  export CCACHE_BASEDIR="$QV_ROOT"
  export CCACHE_NOHASHDIR=1
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quorvane-ccache}"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
}

# qv_build PRESET [TARGET...]
qv_build() {
  local preset=$1; shift
  qv_cache_env
  if [[ ! -f "$QV_ROOT/build/$preset/build.ninja" ]]; then
    cmake --preset "$preset" -S "$QV_ROOT" >&2 || return 1
  fi
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$QV_ROOT/build/$preset" "${targets[@]}" >&2
}
