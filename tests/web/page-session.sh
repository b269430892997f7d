# Shared by the browser tests and the page benchmark (sourced, not run): the browser driver
# installed once into the web cache, and the page served on a free port of 127.0.0.1.

web_tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Installs playwright-core (pinned by this folder's lock file) into the cache when the cached copy
# is missing or was installed from another lock file; sets driver to its folder.
install_browser_driver() {
  driver=${OREVAULT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orevault-web}/browser-driver
  if ! cmp -s "$web_tests_dir/package-lock.json" "$driver/package-lock.json" 2>/dev/null ||
     [ ! -d "$driver/node_modules/playwright-core" ]; then
    mkdir -p "$driver"
    cp "$web_tests_dir/package.json" "$web_tests_dir/package-lock.json" "$driver/"
    (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# Serves the web build given in the background until the calling script exits; sets address to
# the page's address.
serve_page() {
  page_address_file=$(mktemp)
  "$web_tests_dir/../../scripts/serve-web.sh" 0 "$1" >"$page_address_file" &
  page_server=$!
  trap 'kill "$page_server" 2>/dev/null || true; rm -f "$page_address_file"' EXIT
  for _ in $(seq 100); do
    grep -q "http://" "$page_address_file" && break
    sleep 0.1
  done
  address=$(grep -o "http://[^ ]*" "$page_address_file" | head -1)
  [ -n "$address" ] || { echo "the page server did not start" >&2; exit 1; }
}
