#!/usr/bin/env bash
# Plays every scenario script of tests/scenarios headless as the tests do (a fresh data directory,
# the same clock, each "# args:", "#!env" and "#!restart"), the online ones against a local server
# of the same documents as the app tests, and SEEDS random scripts of scripts/monkey.sh (3 by
# default, 300 steps each), with a `dump` after every line, and prints every dump line, each after
# the name of its script and run:
#   shoot_enter.txt#1 {"frame":...}
# Two builds that behave alike print the same lines, so a change that should not alter behaviour
# is checked with
#   diff <(scripts/dumps.sh OLD/splurge) <(scripts/dumps.sh NEW/splurge)
# With --log the log lines follow each run's dumps too, the data directory's path written as DATA.
#   usage: scripts/dumps.sh [--log] BINARY [SEEDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
withLog=0
if [ "${1:-}" = --log ]; then
  withLog=1
  shift
fi
bin=${1:-}
seeds=${2:-3}
case $seeds in '' | *[!0-9]*) bin= ;; esac
if [ -z "$bin" ] || [ ! -x "$bin" ]; then
  echo "usage: scripts/dumps.sh [--log] BINARY [SEEDS]" >&2
  exit 2
fi
work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy TZ=UTC

# Runs one script part: NAME PART DATA SCRIPT ARGS...; prints its dump lines (and log).
play() {
  local name=$1 part=$2 data=$3 script=$4
  shift 4
  local status=0
  awk '{ print } !/^[[:space:]]*(#|$)/ { print "dump" }' "$script" >"$work/dumped.txt"
  "$bin" --headless --data-dir "$data" --clock 1767225600 "$@" --script "$work/dumped.txt" \
    >"$work/out" 2>"$work/err" || status=$?
  sed "s|^|$name#$part |" "$work/out"
  echo "$name#$part status $status"
  if [ "$withLog" = 1 ]; then
    sed -e "s|$data|DATA|g" -e "s|^|$name#$part log |" "$work/err"
  fi
}

# A scenario script as tests/scenarios/run_scenario.cmake plays it: each part after a "#!restart"
# line in a new process on the same data directory, the other parts' lines blanked.
scenario() {
  local script=$1 name
  name=$(basename "$script")
  local data="$work/data-$name"
  rm -rf "$data"
  mkdir -p "$data"
  local first args=()
  first=$(head -n 1 "$script")
  if [[ $first =~ ^\#\ args:\ (.*)$ ]]; then
    read -ra args <<<"${BASH_REMATCH[1]}"
  fi
  local parts
  parts=$(grep -cx '#!restart' "$script" || true)
  (
    while IFS= read -r line; do
      if [[ $line =~ ^#!env\ ([A-Za-z_][A-Za-z0-9_]*)=(.*)$ ]]; then
        export "${BASH_REMATCH[1]}=${BASH_REMATCH[2]}"
      fi
    done <"$script"
    for ((part = 0; part <= parts; part++)); do
      awk -v want="$part" '{ if ($0 == "#!restart") n++; print (n == want ? $0 : "#") }' "$script" \
        >"$work/part.txt"
      play "$name" "$part" "$data" "$work/part.txt" "${args[@]}"
    done
  )
}

for script in "$root"/tests/scenarios/*.txt; do scenario "$script"; done

# The online scenarios' documents, as the app tests serve them: an optional and a compulsory update.
if command -v python3 >/dev/null; then
  port_file="$work/port"
  python3 - "$port_file" <<'EOF' &
import http.server, sys
doc = ('{"最新版本": {"Desktop": "999.0.0"}, "最小版本": {"Desktop": "%s"}, "更新内容": {"cn": '
       '{"0.0.1": "旧的", "998.0.0": "新的关卡", "999.0.0": "更快的钞票"}},\n  "更新路径": '
       '{"Desktop": "https://example.com/splurge"}, "自定义参数": {}}')
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        minimum = {"/optional": "0.0.0", "/compulsory": "999.0.0"}.get(self.path)
        if minimum is None:
            self.send_error(404)
            return
        body = (doc % minimum).encode("gb2312")
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
with open(sys.argv[1], "w") as f:
    f.write(str(server.server_address[1]))
server.serve_forever()
EOF
  server=$!
  for _ in $(seq 50); do [ -s "$port_file" ] && break; sleep 0.1; done
  port=$(cat "$port_file")
  export no_proxy=127.0.0.1
  for kind in optional compulsory; do
    data="$work/data-online-$kind"
    mkdir -p "$data"
    play "online/${kind}_update.txt" 0 "$data" "$root/tests/scenarios/online/${kind}_update.txt" \
      --online-config "http://127.0.0.1:$port/$kind"
  done
else
  echo "dumps: no python3, the online scenarios are left out" >&2
fi

for ((seed = 1; seed <= seeds; seed++)); do
  data="$work/data-monkey-$seed"
  mkdir -p "$data"
  "$root/scripts/monkey.sh" "$seed" 300 1920x1080 120 >"$work/monkey.txt"
  play "monkey-$seed" 0 "$data" "$work/monkey.txt"
done
