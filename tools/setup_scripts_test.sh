#!/usr/bin/env bash
# The set-up scripts against stand-ins, with no apt run and no build:
# - tools/install-deps.sh waits while apt-get reports another run's lock, gives up on any
#   other failure at once and on a lock held past APT_LOCK_WAIT, and has the install wait
#   for the lock itself;
# - web/serve.sh refuses a taken or malformed port before it installs or builds anything,
#   and serves on a free one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v python3 >/dev/null || { echo "setup_scripts_test.sh: needs python3 (for a listener and a client): skipped"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# A PATH with every tool of this machine but cmake, so that install-deps.sh has one thing
# to install, and a stand-in apt-get (and sudo) that logs its arguments.
bin=$tmp/bin
mkdir -p "$bin"
for f in /usr/bin/* /bin/* /usr/sbin/* /sbin/*; do
    name=${f##*/}
    [ "$name" = cmake ] || [ -e "$bin/$name" ] || ln -s "$f" "$bin/$name"
done
rm -f "$bin/apt-get" "$bin/sudo"
cat >"$bin/apt-get" <<'EOF'
#!/usr/bin/env bash
# APT_STUB_LOCKED: how many calls of update report a held lock (-1: every one); APT_STUB_BROKEN: fail update otherwise.
echo "$*" >>"$APT_STUB_LOG"
if [[ " $* " == *" update "* ]]; then
    n=$(grep -c '^update' "$APT_STUB_LOG" || true)
    if [ "$APT_STUB_LOCKED" -lt 0 ] || [ "$n" -le "$APT_STUB_LOCKED" ]; then
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
        exit 100
    fi
    [ -z "${APT_STUB_BROKEN:-}" ] || { echo "E: The repository is not signed." >&2; exit 100; }
fi
exit 0
EOF
printf '#!/bin/sh\nexec "$@"\n' >"$bin/sudo"
chmod +x "$bin/apt-get" "$bin/sudo"

# install-deps.sh brain, with the stand-in: "<exit status> <update calls> <install line>".
install_deps() {
    : >"$tmp/apt.log"
    local status=0
    PATH=$bin APT_STUB_LOG=$tmp/apt.log APT_STUB_LOCKED=$1 APT_STUB_BROKEN=${2:-} APT_LOCK_WAIT=${3:-60} \
        "$root/tools/install-deps.sh" brain >"$tmp/out" 2>&1 || status=$?
    echo "$status $(grep -c '^update' "$tmp/apt.log") $(grep 'install' "$tmp/apt.log" || true)"
}

got=$(install_deps 0)
[ "$got" = "0 1 -o DPkg::Lock::Timeout=60 install -y cmake" ] || fail "free apt: $got"
got=$(install_deps 2)
[ "$got" = "0 3 -o DPkg::Lock::Timeout=60 install -y cmake" ] || fail "lock held for two tries: $got"
grep -q 'waiting for it' "$tmp/out" || fail "no word of the wait: $(cat "$tmp/out")"
got=$(install_deps 0 broken)
[ "$got" = "1 1 " ] || fail "a failure other than the lock: $got"
grep -q 'not signed' "$tmp/out" || fail "apt's own error is not shown: $(cat "$tmp/out")"
got=$(install_deps -1 "" 1)
[[ "$got" == "1 "* ]] && [[ "$got" != *install* ]] || fail "a lock never released: $got"
grep -q 'still held after 1 s' "$tmp/out" || fail "no word of giving up: $(cat "$tmp/out")"

# web/serve.sh in a copy of the tree whose install and build only leave a mark.
tree=$tmp/tree
mkdir -p "$tree/web" "$tree/tools"
cp "$root/web/serve.sh" "$tree/web/"
printf '#!/bin/sh\necho installed >>"%s/marks"\n' "$tmp" >"$tree/tools/install-deps.sh"
printf '#!/bin/sh\necho built >>"%s/marks"\nmkdir -p build-web/site && echo page >build-web/site/index.html\n' "$tmp" >"$tree/web/build.sh"
chmod +x "$tree/tools/install-deps.sh" "$tree/web/build.sh"
free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

port=$(free_port)
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(); print("up", flush=True); time.sleep(30)' "$port" >"$tmp/listener" &
listener=$!
until grep -q up "$tmp/listener"; do sleep 0.1; done
status=0
PORT=$port timeout 20 "$tree/web/serve.sh" >"$tmp/out" 2>&1 || status=$?
kill "$listener"
[ "$status" = 1 ] && grep -q "already listens on 127.0.0.1:$port" "$tmp/out" || fail "taken port: status $status, $(cat "$tmp/out")"
[ ! -e "$tmp/marks" ] || fail "taken port: ran $(cat "$tmp/marks") first"
for bad in abc 0 70000 '8020 9'; do
    status=0
    PORT=$bad timeout 20 "$tree/web/serve.sh" >"$tmp/out" 2>&1 || status=$?
    [ "$status" = 2 ] && grep -q 'not a port number' "$tmp/out" || fail "PORT=$bad: status $status, $(cat "$tmp/out")"
done
[ ! -e "$tmp/marks" ] || fail "a bad PORT: ran $(cat "$tmp/marks") first"

if command -v node >/dev/null; then
    rm -f "$tmp/marks"
    port=$(free_port)
    PORT=$port timeout 60 "$tree/web/serve.sh" >"$tmp/out" 2>&1 &
    server=$!
    for _ in $(seq 100); do grep -q 'open http' "$tmp/out" && break; sleep 0.1; done
    page=$(python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1]).read().decode().strip())' \
        "http://127.0.0.1:$port/" 2>&1 || true)
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    [ "$page" = page ] || fail "free port: served \"$page\"; $(cat "$tmp/out")"
    [ "$(tr '\n' ' ' <"$tmp/marks")" = "installed built " ] || fail "free port: $(cat "$tmp/marks")"
fi

[ "$failures" = 0 ] && echo "set-up scripts: all checks passed"
exit $((failures > 0))
