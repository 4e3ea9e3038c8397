#!/usr/bin/env bash
# Serves the page that scripts/build-web.sh built (build/web) at http://127.0.0.1:PORT/ on the
# loopback address only, until stopped (Ctrl+C). The page needs no special headers (no threads).
#   usage: scripts/serve-web.sh PORT
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-}
if ! [[ $port =~ ^[0-9]{1,5}$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
  echo "usage: scripts/serve-web.sh PORT (1 to 65535)" >&2
  exit 2
fi
if [ ! -f "$root/build/web/index.html" ]; then
  echo "serve-web: no page in build/web; build it first: scripts/build-web.sh" >&2
  exit 1
fi
exec node -e '
const {serve} = require(process.argv[1]);
serve(process.argv[2], {}, Number(process.argv[3])).then((server) => {
  console.log("serving " + process.argv[2] + " at http://127.0.0.1:" + server.address().port + "/");
}, (error) => {
  console.error("serve-web: " + error.message);
  process.exit(1);
});' "$root/tests/web/StaticServer.js" "$root/build/web" "$port"
