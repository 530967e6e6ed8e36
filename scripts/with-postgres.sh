#!/usr/bin/env bash
# Runs a command with a private PostgreSQL cluster on a free local port and
# removes the cluster afterwards. The command finds it through TALLY_PG_PORT,
# TALLY_PG_USER and TALLY_PG_PASSWORD (the ODBC tests use them).
set -euo pipefail
pgbin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)"
dir="$(mktemp -d /tmp/tally-pg.XXXXXX)"
as_owner() { if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
[ "$(id -u)" = 0 ] && chown postgres: "$dir"

export TALLY_PG_USER=tally TALLY_PG_PASSWORD="pw;{x}=1"
cleanup() {
  as_owner "$pgbin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT

printf '%s\n' "$TALLY_PG_PASSWORD" >"$dir/pw"
[ "$(id -u)" = 0 ] && chown postgres: "$dir/pw"
# SQL_ASCII on the server, as the README recommends: the layer's sessions
# store GBK bytes unconverted (the tests create their databases in it too).
as_owner "$pgbin/initdb" -D "$dir/data" -U "$TALLY_PG_USER" --pwfile="$dir/pw" -E SQL_ASCII --locale=C \
  --auth-host=scram-sha-256 --auth-local=trust >/dev/null
# A port that looks free may be taken by another run between the look and the
# start: try the next one then. The search starts at a random place.
port=""
first=$((54321 + RANDOM % 2000))
for candidate in $(seq "$first" $((first + 200))); do
  (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null && continue
  if as_owner "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/log" -w \
      -o "-p $candidate -k $dir -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null; then
    port=$candidate
    break
  fi
done
[ -n "$port" ] || { echo "PostgreSQL did not start:" >&2; cat "$dir/log" >&2; exit 1; }
export TALLY_PG_PORT="$port"
"$@"
