#!/usr/bin/env bash
# What ./run.sh, ./run.sh --web, scripts/build-package.sh and ./test.sh ask the package manager
# for, on simulated machines. Each machine is a copy of the project's scripts and a PATH holding
# only basic tools and stand-ins: apt-get (records each call; `install` adds the packages to the
# machine's dpkg database, and Node.js's and npm's commands with nodejs and npm; a list of
# outcomes can make calls fail as apt does when another package manager holds its lock),
# dpkg-query (answers from that database), npm (records, and `ci` puts the pinned
# puppeteer-core in place), sudo, and cmake, emcmake and dpkg-parsechangelog, the first build
# step of each entry, which stop it with exit code 97 once the installing is over. Last, the
# real apt-get is kept waiting by a real lock on a folder of its own.
#
#   tests/scripts/install_deps.sh
set -eEuo pipefail
trap 'echo "FAIL: the test itself stopped at line $LINENO" >&2' ERR
project=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/zephlark-install-deps.XXXXXX)
holder=
trap 'if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
real_node=$(command -v node) || { echo "FAIL: the test needs Node.js" >&2; exit 1; }

# The machine every case starts from, without any of the packages; `machine NAME` copies it
# into $work/NAME.
make_machine() {
    local m=$work/bare tool
    mkdir -p "$m/bin" "$m/state" "$m/tree/scripts" "$m/tree/debian" "$m/tree/tests/web"
    cp "$project"/{run.sh,test.sh} "$m/tree/"
    cp "$project"/scripts/*.sh "$m/tree/scripts/"
    cp "$project/debian/control" "$m/tree/debian/"
    cp "$project/tests/web/package-lock.json" "$m/tree/tests/web/"
    touch "$m/state/dpkg-db"
    for tool in bash env dirname id mktemp rm cat grep sed tr sleep nproc realpath mkdir cp ln \
        touch sort head tail wc date seq basename uname dpkg-buildflags; do
        ln -s "$(command -v "$tool")" "$m/bin/$tool"
    done
    cat >"$m/bin/apt-get" <<'EOF'
#!/bin/bash
state=$(dirname "$0")/../state
echo "$*" >>"$state/apt.log"
outcome=ok
if [ -s "$state/outcomes" ]; then
    outcome=$(head -n1 "$state/outcomes")
    [ "$outcome" = forever ] || sed -i 1d "$state/outcomes"
fi
case $outcome,$1 in
    lock,update|forever,update)
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
        echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
        exit 100 ;;
    lock,*|forever,*)
        echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
        echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
        exit 100 ;;
    unknown,*)
        echo "E: Unable to locate package ${!#}" >&2
        exit 100 ;;
esac
if [ "$1" = install ]; then
    for p in "$@"; do
        case $p in
            install|-*) ;;
            *) echo "$p" >>"$state/dpkg-db"
               [ "$p" != nodejs ] || ln -sf "$REAL_NODE" "$(dirname "$0")/node"
               [ "$p" != npm ] || ln -sf npm-stub "$(dirname "$0")/npm" ;;
        esac
    done
fi
EOF
    cat >"$m/bin/dpkg-query" <<'EOF'
#!/bin/bash
db=$(dirname "$0")/../state/dpkg-db
format='${Package}\n' status=0
for a in "$@"; do
    case $a in
        -W) ;;
        -f=*|--showformat=*) format=${a#*=} ;;
        -*) echo "dpkg-query stand-in: no option $a" >&2; exit 2 ;;
        *) if grep -qx "$a" "$db"; then
               line=${format//'${Package}'/$a}
               printf '%b' "${line//'${Status}'/install ok installed}"
           else
               echo "dpkg-query: no packages found matching $a" >&2
               status=1
           fi ;;
    esac
done
exit $status
EOF
    cat >"$m/bin/npm-stub" <<'EOF'
#!/bin/bash
echo "$PWD: npm $*" >>"$(dirname "$0")/../state/npm.log"
if [ "$1" = ci ]; then
    mkdir -p node_modules/puppeteer-core
    node -e "const v = require('./package-lock.json').packages['node_modules/puppeteer-core'].version;
             require('fs').writeFileSync('node_modules/puppeteer-core/package.json', JSON.stringify({ version: v }))"
fi
EOF
    printf '#!/bin/bash\nexec "$@"\n' >"$m/bin/sudo"
    for tool in cmake emcmake dpkg-parsechangelog; do
        printf '#!/bin/bash\necho %s >>"$(dirname "$0")/../state/stopped"\nexit 97\n' "$tool" >"$m/bin/$tool"
    done
    chmod +x "$m/bin"/*
}
make_machine
machine() { cp -a "$work/bare" "$work/$1"; }

# run NAME COMMAND...: runs the command in machine NAME's project copy; sets $status, $out, $err.
run() {
    local m=$work/$1
    shift
    rm -f "$m/state/apt.log" "$m/state/npm.log" "$m/state/stopped"
    status=0
    (cd "$m/tree" && env -i PATH="$m/bin" HOME="$m" REAL_NODE="$real_node" \
        ZEPHLARK_APT_LOCK_POLL=0.1 ${limit:+ZEPHLARK_APT_LOCK_LIMIT=$limit} "$@") \
        >"$m/out" 2>"$m/err" || status=$?
    out=$(<"$m/out") err=$(<"$m/err")
    # The packages it asked apt-get to install, between spaces.
    asked=" $(sed -n 's/^install //p' "$m/state/apt.log" 2>/dev/null | tr ' ' '\n' | grep -v '^-' |
        tr '\n' ' ' || true)"
}
calls() { [ ! -f "$work/$1/state/$2" ] || echo "$(<"$work/$1/state/$2")"; }
# expect_stopped NAME STEP: the entry went past installing to its first build step.
expect_stopped() {
    [ "$status" = 97 ] && [ "$(calls "$1" stopped)" = "$2" ] ||
        fail "$1: expected to reach $2 after installing, exit $status; stderr: $err"
}
expect_asked() {  # NAME PACKAGE...: each was asked for
    local p
    for p in "${@:2}"; do [[ $asked == *" $p "* ]] || fail "$1: $p not installed"; done
}
expect_not_asked() {  # NAME PACKAGE...: none was asked for
    local p
    for p in "${@:2}"; do [[ $asked != *" $p "* ]] || fail "$1: $p installed"; done
}

# The playing set is the compiler, make, CMake, pkg-config and the SDL 1.2, SDL_image, SDL_mixer
# and libpng development files; nothing of the tests, the browser version or the package.
play="g++ make cmake ninja-build pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libpng-dev"
not_for_playing="emscripten nodejs npm chromium clang libclang-rt-14-dev lintian debhelper dpkg-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool"

machine play
run play ./run.sh
expect_stopped play cmake
[ "$out" = "To build the game: installing $play" ] || fail "play: said: $out"
[ "$(calls play apt.log)" = "update -q
install -y -q --no-install-recommends $play" ] || fail "play: apt-get calls: $(calls play apt.log)"
# shellcheck disable=SC2086
expect_not_asked play $not_for_playing
[ -z "$(calls play npm.log)" ] || fail "play: npm called: $(calls play npm.log)"

machine web
run web ./run.sh --web
expect_stopped web emcmake
[ "$out" = "To build the browser version: installing $play emscripten nodejs" ] || fail "web: said: $out"
# shellcheck disable=SC2086
expect_not_asked web npm chromium clang lintian debhelper googletest libgtest-dev libbenchmark-dev \
    xvfb xdotool
[ -z "$(calls web npm.log)" ] || fail "web: npm called: $(calls web npm.log)"

machine package
run package scripts/build-package.sh
expect_stopped package dpkg-parsechangelog
[[ $out == "To build the Debian package: installing $play "* ]] || fail "package: said: $out"
expect_asked package build-essential dpkg-dev debhelper lintian desktop-file-utils appstream
expect_not_asked package emscripten nodejs npm chromium clang googletest libgtest-dev xvfb xdotool
[ -z "$(calls package npm.log)" ] || fail "package: npm called: $(calls package npm.log)"

# The tests' set holds every other purpose's and the test stages' own, and puppeteer-core.
machine all
run all ./test.sh
expect_stopped all cmake
# shellcheck disable=SC2086
expect_asked all $play $not_for_playing desktop-file-utils appstream man-db xauth x11-utils libx11-dev
[ "$(calls all npm.log)" = "$work/all/tree/tests/web: npm ci --no-audit --no-fund --loglevel=error" ] ||
    fail "test: npm calls: $(calls all npm.log)"
grep -qx "To run the tests: installing puppeteer-core .* from npm into tests/web/node_modules" <<<"$out" ||
    fail "test: said: $out"

# With everything present, no entry installs anything nor says it does.
for entry in ./run.sh "./run.sh --web" scripts/build-package.sh ./test.sh; do
    # shellcheck disable=SC2086
    run all $entry
    [ "$status" = 97 ] || fail "all, $entry: exit $status; stderr: $err"
    [ -z "$(calls all apt.log)$(calls all npm.log)$(grep installing <<<"$out")" ] ||
        fail "all, $entry: installed with everything present: $out $(calls all apt.log) $(calls all npm.log)"
done

# Only what is missing is installed.
machine partial
grep -vx libsdl-image1.2-dev "$work/all/state/dpkg-db" >"$work/partial/state/dpkg-db"
run partial ./run.sh
expect_stopped partial cmake
[ "$out" = "To build the game: installing libsdl-image1.2-dev" ] || fail "partial: said: $out"
[ "$asked" = " libsdl-image1.2-dev " ] || fail "partial: installed$asked"

usage="usage: scripts/install-deps.sh play|web|package|test"
for arguments in "" "everything" "play test"; do
    # shellcheck disable=SC2086
    run play scripts/install-deps.sh $arguments
    [ "$status" = 2 ] && [ "$err" = "$usage" ] && [ -z "$(calls play apt.log)" ] ||
        fail "install-deps.sh $arguments: exit $status, said: $err"
done

# Another package manager holds the lock through the update's first two tries and the install's
# first: the waiting is said once, apt's lock errors are not shown, and the install goes on.
waiting="Waiting for another package manager to finish..."
machine lock
printf '%s\n' lock lock ok lock ok >"$work/lock/state/outcomes"
run lock ./run.sh
expect_stopped lock cmake
[ "$err" = "$waiting" ] || fail "lock: stderr: $err"
[ "$(grep -c . "$work/lock/state/apt.log")" = 5 ] || fail "lock: apt-get calls: $(calls lock apt.log)"
[ "$(tr '\n' ' ' <"$work/lock/state/dpkg-db")" = "$play " ] ||
    fail "lock: installed $(tr '\n' ' ' <"$work/lock/state/dpkg-db")"

# It never frees: after the limit the entry fails, saying why, and installs nothing.
machine stuck
echo forever >"$work/stuck/state/outcomes"
limit=1 run stuck ./run.sh
[ "$status" = 1 ] && [ -z "$(calls stuck stopped)" ] || fail "stuck: exit $status"
[ "$(grep -c "^$waiting\$" <<<"$err")" = 1 ] || fail "stuck: said: $err"
grep -q "^Another package manager has held the package lock for [0-9]* s; gave up on \`apt-get update -q\`" \
    <<<"$err" || fail "stuck: said: $err"
grep -qx "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" <<<"$err" ||
    fail "stuck: apt's reason not shown: $err"
grep -qx "Run the command again once it has finished." <<<"$err" || fail "stuck: said: $err"
! grep -q '^install' "$work/stuck/state/apt.log" || fail "stuck: installed"

# apt-get failing for another reason fails at once, with apt's words and no waiting.
machine unknown
printf '%s\n' ok unknown >"$work/unknown/state/outcomes"
run unknown ./run.sh
[ "$status" = 100 ] && [ -z "$(calls unknown stopped)" ] || fail "unknown: exit $status"
[ "$err" = "E: Unable to locate package libpng-dev" ] || fail "unknown: stderr: $err"

# The real apt-get, kept out by a real lock: another process holds the package lists' lock of a
# folder of apt's own (an fcntl lock, as apt takes it) for two seconds, then for good.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
touch "$apt_dir/sources.list"
hold() {  # SECONDS: holds the lock from another process; returns once it is held
    [ -z "$holder" ] || { kill "$holder" 2>/dev/null || true; wait "$holder" 2>/dev/null || true; }
    rm -f "$apt_dir/held"
    perl -MFcntl -e 'open(my $f, ">>", $ARGV[0]) or die $!;
        my $lock = pack("s s x4 q q i x4", F_WRLCK, 0, 0, 0, 0);
        fcntl($f, F_SETLK, $lock) or die $!;
        open(my $h, ">", $ARGV[1]); close $h; sleep $ARGV[2]' \
        "$apt_dir/lists/lock" "$apt_dir/held" "$1" &
    holder=$!
    while [ ! -e "$apt_dir/held" ]; do
        kill -0 "$holder" || { echo "FAIL: could not hold the lock" >&2; exit 1; }
        sleep 0.05
    done
}
real_update() {  # LIMIT: apt-get update of the folder through the waiting call
    status=0
    err=$(ZEPHLARK_APT_LOCK_POLL=0.2 ZEPHLARK_APT_LOCK_LIMIT=$1 bash -c 'source "$0"; apt_get "$@"' \
        "$project/scripts/apt-get-waiting.sh" -q -o Dir::State::Lists="$apt_dir/lists" \
        -o Dir::Cache="$apt_dir/cache" -o Dir::Etc::sourcelist="$apt_dir/sources.list" \
        -o Dir::Etc::sourceparts="$apt_dir/sources.list.d" update 2>&1 >/dev/null) || status=$?
}
if [ "$(id -u)" = 0 ]; then
    hold 2
    real_update 60
    [ "$status" = 0 ] && [ "$err" = "$waiting" ] || fail "real apt: exit $status, said: $err"
    hold 60
    real_update 1
    [ "$status" = 1 ] &&
        grep -qx "E: Could not get lock $apt_dir/lists/lock. It is held by process $holder (perl)" <<<"$err" ||
        fail "real apt, lock kept: exit $status, said: $err"
    kill "$holder"
    wait "$holder" 2>/dev/null || true
    holder=
else
    echo "not root: the real apt-get's case left out"
fi

[ "$failures" = 0 ] || { echo "$failures failures" >&2; exit 1; }
echo "install-deps: all cases pass"
