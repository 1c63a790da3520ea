# shellcheck shell=bash
# Sourced by the scripts that run apt-get. `apt_get ARGS...` runs `apt-get ARGS...` (or the
# command in the array apt_get_command, such as `sudo apt-get`) and, whenever it fails because another package manager holds one of apt's or
# dpkg's locks (unattended upgrades often do for minutes after a desktop starts), says so once
# per script and tries the same call again until it gets through. Looking at the lock first
# would not do: another manager can take it between the look and the call.
#
# It gives up after ZEPHLARK_APT_LOCK_LIMIT seconds of waiting on one call (600, ten minutes),
# trying again every ZEPHLARK_APT_LOCK_POLL seconds (2). Messages go to standard error, so that a
# script printing its answer on standard output can use it.

apt_lock_limit=${ZEPHLARK_APT_LOCK_LIMIT:-600}
apt_lock_poll=${ZEPHLARK_APT_LOCK_POLL:-2}
apt_lock_announced=
apt_get_command=(apt-get)

# apt's own words when a lock is taken: "Could not get lock /var/lib/dpkg/lock-frontend. It is
# held by process ...", "Unable to acquire the dpkg frontend lock ...", "Unable to lock
# directory /var/lib/apt/lists/", "Unable to lock the administration directory ...".
apt_lock_failure='^E: (Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock )'

apt_get() {
    local errors status started=
    errors=$(mktemp)
    while :; do
        status=0
        "${apt_get_command[@]}" "$@" 2>"$errors" || status=$?
        if [ "$status" -ne 100 ] || ! grep -Eq "$apt_lock_failure" "$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return "$status"
        fi
        started=${started:-$SECONDS}
        if [ $((SECONDS - started)) -ge "$apt_lock_limit" ]; then
            echo "Another package manager has held the package lock for $((SECONDS - started)) s;" \
                "gave up on \`${apt_get_command[*]} $*\`. apt said:" >&2
            grep -E "$apt_lock_failure" "$errors" >&2
            echo "Run the command again once it has finished." >&2
            rm -f "$errors"
            return 1
        fi
        if [ -z "$apt_lock_announced" ]; then
            echo "Waiting for another package manager to finish..." >&2
            apt_lock_announced=1
        fi
        sleep "$apt_lock_poll"
    done
}
