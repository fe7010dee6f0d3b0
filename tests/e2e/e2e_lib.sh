# Shared steps of the end-to-end tests: a private home, the real program under Xvfb, and
# xdotool to drive it from outside. Sourced by each test script.
set -euo pipefail

KAVRIX="${KAVRIX:?path of the kavrix program}"
E2E_HOME="$(mktemp -d)"
export HOME="$E2E_HOME" XDG_CONFIG_HOME="$E2E_HOME/config" XDG_DATA_HOME="$E2E_HOME/data"
export XDG_STATE_HOME="$E2E_HOME/state"
export XDG_RUNTIME_DIR="$E2E_HOME/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$E2E_HOME/Documents" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
echo "XDG_DOCUMENTS_DIR=\"$E2E_HOME/Documents\"" > "$XDG_CONFIG_HOME/user-dirs.dirs"
LIBRARY="$E2E_HOME/Documents/Kavrix Library"
SETTINGS="$XDG_CONFIG_HOME/kavrix/kavrix.conf"
# The line of a value of Software\Kavrix\Options in the settings file.
setting() { printf 'Kavrix\\Options\\%s=%s' "$1" "$2"; }
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

KAVRIX_PID=""
cleanup() {
    [ -n "$KAVRIX_PID" ] && kill "$KAVRIX_PID" 2>/dev/null || true
    rm -rf "$E2E_HOME"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_kavrix() {
    "$KAVRIX" "$@" >"$E2E_HOME/kavrix.log" 2>&1 &
    KAVRIX_PID=$!
}

# Waits for a window whose name matches exactly and prints its id.
wait_window() {
    local name="$1" id=""
    for _ in $(seq 1 100); do
        id="$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    cat "$E2E_HOME/kavrix.log" >&2 || true
    fail "no window named '$name'"
}

# Sends keys to the focused program window.
keys() {
    local id="$1"; shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key --delay 40 "$@"
}

type_text() {
    local id="$1"; shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool type --delay 30 "$*"
}

visible_windows() { xdotool search --onlyvisible --pid "$KAVRIX_PID" 2>/dev/null | wc -l; }

# Opens a menu with its Alt key and waits until its pop-up shows, then presses the item keys.
menu() {
    local id="$1" letter="$2"; shift 2
    local before
    before="$(visible_windows)"
    keys "$id" "alt+$letter"
    for _ in $(seq 1 50); do
        (( $(visible_windows) > before )) && break
        sleep 0.1
    done
    (( $(visible_windows) > before )) || fail "the menu alt+$letter did not open"
    xdotool key --delay 60 "$@"
}

# The class of a window (WM_CLASS(STRING) = "instance", "class"), by which an X11 desktop
# finds the window's desktop entry (its StartupWMClass).
window_class() {
    xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p'
}

wait_exit() {
    for _ in $(seq 1 100); do
        kill -0 "$KAVRIX_PID" 2>/dev/null || { wait "$KAVRIX_PID" || true; KAVRIX_PID=""; return 0; }
        sleep 0.1
    done
    fail "the program did not end"
}
