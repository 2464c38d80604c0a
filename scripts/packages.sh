# Sourced by play.sh, test.sh and write-sheets.sh: makes sure the Debian
# packages a command needs are installed. As root it installs what is missing with apt-get;
# otherwise it names the missing packages and stops.
VARNOK_PLAY_PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev libpng-dev libfreetype-dev fonts-dejavu-core"
VARNOK_TEST_PACKAGES="$VARNOK_PLAY_PACKAGES clang libclang-rt-dev libgtest-dev libgmock-dev libbenchmark-dev libgif-dev xvfb xdotool x11-utils"

ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "Please install these Debian packages first:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}
