#!/usr/bin/env bash
# A speech-dispatcher of the tests' own, which never touches the user's: its configuration,
# runtime folder, home, log and socket all sit in one folder the caller gives. Its one
# output module is the generic one with a "synthesiser" that appends each sentence it is
# handed to said.txt in that folder, one line per sentence, so a test reads what the game
# said, in order. Audio goes to libao's null driver: nothing is heard, and without a
# working audio output the module would fail and the daemon exit.
#
# Usage:
#   speechd_private.sh start FOLDER
#       Writes the configuration (the first time) and starts a daemon on FOLDER's socket;
#       returns once the socket answers, and prints
#           SPEECHD_ADDRESS=unix_socket:FOLDER/speechd.sock
#           SPEECHD_PID=PID
#       The PID is also added to FOLDER/daemon.pids. A daemon killed can be started again
#       on the same folder (and so the same socket). Each sentence spoken is appended to
#       FOLDER/said.txt, the language it was spoken in to FOLDER/languages.txt; while
#       FOLDER/hold exists, the voice holds the next sentence back.
#   speechd_private.sh stop PID
#       Ends that daemon and its output module.
#   speechd_private.sh run PROGRAM [ARGUMENT...]
#       Starts a daemon in a fresh temporary folder and runs PROGRAM with SPEECHD_ADDRESS,
#       TARRABEL_SPEECHD_SAID (the said.txt), TARRABEL_SPEECHD_PID,
#       TARRABEL_SPEECHD_FOLDER and TARRABEL_SPEECHD_SCRIPT (this script) set; then stops
#       every daemon started on that folder, also those PROGRAM started, and removes the
#       folder, whatever became of PROGRAM. Exits with PROGRAM's status, 77 when
#       speech-dispatcher is not installed or cannot start here.
set -uo pipefail

script=$(readlink -f "$0")

# Whether PID runs: a zombie, a daemon that ended but whose parent went before it and
# was not reaped yet, does not.
running() {
    local state
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Ends the daemon PID and everything in its process group (its output module), politely
# first.
stop_daemon() {
    local pid=$1
    kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 100); do
        running "$pid" || break
        sleep 0.05
    done
    kill -KILL -- "-$pid" 2>/dev/null
    kill -KILL "$pid" 2>/dev/null
    return 0
}

write_config() {
    local folder=$1
    mkdir -p "$folder/conf/modules" "$folder/home" "$folder/runtime" "$folder/log"
    chmod 700 "$folder/runtime"
    # libao reads its default driver from the home of the process using it.
    echo "default_driver=null" >"$folder/home/.libao"
    : >"$folder/said.txt"
    : >"$folder/languages.txt"
    cat >"$folder/conf/speechd.conf" <<EOF
CommunicationMethod "unix_socket"
SocketPath "$folder/speechd.sock"
Timeout 0
LogLevel 3
LogDir "$folder/log"
DefaultVolume 100
AudioOutputMethod "libao"
AddModule "said-file" "sd_generic" "$folder/conf/modules/said-file.conf"
DefaultModule "said-file"
EOF
    # The sentence goes to the shell in single quotes, which the generic module escapes
    # within it; the language it was spoken in goes to languages.txt, line for line. While
    # the file "hold" exists in the folder, the voice waits before each sentence, as if it
    # were still speaking the one before: a test holds sentences pending that way for as
    # long as it needs. The delimiter "~" never appears in what the game says, so the
    # module never cuts a sentence in two lines. Each language the game speaks has a voice,
    # and its sentences reach said.txt in UTF-8.
    cat >"$folder/conf/modules/said-file.conf" <<EOF
GenericExecuteSynth "while [ -e '$folder/hold' ]; do sleep 0.01; done; printf '%s\\\\n' '\$DATA' >>'$folder/said.txt'; echo '\$LANGUAGE' >>'$folder/languages.txt'"
GenericDelimiters "~"
GenericMaxChunkLength 10000
AddVoice "en" "MALE1" "plain-en"
AddVoice "fr" "MALE1" "plain-fr"
AddVoice "el" "MALE1" "plain-el"
AddVoice "tr" "MALE1" "plain-tr"
AddVoice "de" "MALE1" "plain-de"
AddVoice "es" "MALE1" "plain-es"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "el" "el" "utf-8"
GenericLanguage "tr" "tr" "utf-8"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "es" "es" "utf-8"
EOF
}

start_daemon() {
    local folder
    folder=$(readlink -f "${1:?folder}")
    if ! command -v speech-dispatcher >/dev/null; then
        echo "speech-dispatcher is not installed (scripts/packages.txt lists it)" >&2
        return 77
    fi
    [ -f "$folder/conf/speechd.conf" ] || write_config "$folder"
    rm -f "$folder/speechd.sock"
    # Its own session (setsid): its process group holds its output module too, and a
    # signal to the test's terminal does not reach it.
    HOME="$folder/home" XDG_RUNTIME_DIR="$folder/runtime" XDG_CONFIG_HOME="$folder/home/.config" \
        setsid speech-dispatcher --run-single --config-dir "$folder/conf" --timeout 0 \
        --socket-path "$folder/speechd.sock" --pid-file "$folder/runtime/speechd.pid" \
        </dev/null >>"$folder/log/daemon.out" 2>&1 &
    local pid=$!
    echo "$pid" >>"$folder/daemon.pids"
    for _ in $(seq 100); do
        if [ -S "$folder/speechd.sock" ]; then
            echo "SPEECHD_ADDRESS=unix_socket:$folder/speechd.sock"
            echo "SPEECHD_PID=$pid"
            return 0
        fi
        if ! running "$pid"; then
            break
        fi
        sleep 0.1
    done
    echo "speech-dispatcher did not open $folder/speechd.sock; its output:" >&2
    cat "$folder/log/daemon.out" >&2
    stop_daemon "$pid"
    return 77
}

run_with_daemon() {
    local started status
    # Global: the clean-up runs after this function has returned.
    work=$(mktemp -d "${TMPDIR:-/tmp}/tarrabel-speechd.XXXXXX")
    cleanup() {
        if [ -f "$work/daemon.pids" ]; then
            while read -r pid; do
                stop_daemon "$pid"
            done <"$work/daemon.pids"
        fi
        rm -rf "$work"
    }
    trap cleanup EXIT
    trap 'exit 1' INT TERM
    # A ctest timeout kills this script outright, with no trap run: the watchdog then stops
    # the daemons and removes the folder.
    (
        while kill -0 $$ 2>/dev/null; do sleep 0.5; done
        cleanup
    ) </dev/null >/dev/null 2>&1 &
    if ! started=$(start_daemon "$work"); then
        echo "SKIP: no private speech-dispatcher here"
        return 77
    fi
    local address pid
    address=$(sed -n 's/^SPEECHD_ADDRESS=//p' <<<"$started")
    pid=$(sed -n 's/^SPEECHD_PID=//p' <<<"$started")
    SPEECHD_ADDRESS=$address TARRABEL_SPEECHD_PID=$pid TARRABEL_SPEECHD_SAID=$work/said.txt \
        TARRABEL_SPEECHD_FOLDER=$work TARRABEL_SPEECHD_SCRIPT=$script "$@"
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "-- the daemon's log:"
        cat "$work"/log/*.log "$work/log/daemon.out" 2>/dev/null | tail -n 40
    fi
    return "$status"
}

case "${1:-}" in
start) start_daemon "${2:?folder}" ;;
stop) stop_daemon "${2:?pid}" ;;
run)
    shift
    run_with_daemon "$@"
    ;;
*)
    echo "usage: $0 start FOLDER | stop PID | run PROGRAM [ARGUMENT...]" >&2
    exit 2
    ;;
esac
