#!/bin/sh
# Runs the command line given under an unlocked GNOME Keyring of its own: started on the private
# session bus of dbus-run-session, with a fresh home so no keyring of the user is touched.
#   dbus-run-session -- sh with-keyring.sh <program> <arguments...>
set -e
home=$(mktemp -d)
trap 'kill "$GNOME_KEYRING_PID" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
eval "$(printf 'test' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL GNOME_KEYRING_PID
"$@"
